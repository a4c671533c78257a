/*
 * Makes the program's webkit folder under the user's data home and cache home and returns both
 * paths.
 */
#include "shell/gtk/website_data_dirs.hpp"

#include <glib.h>
#include <sys/stat.h>

namespace orvanta::shell {
namespace {

std::string private_dir(const char* home, std::string_view app_dir_name) {
  gchar* path = g_build_filename(home, std::string(app_dir_name).c_str(), "webkit", nullptr);
  std::string result(path);
  g_free(path);
  g_mkdir_with_parents(result.c_str(), 0700);
  // g_mkdir_with_parents sets the mode on folders it creates; one that was already there keeps its
  // own until this call.
  chmod(result.c_str(), 0700);
  return result;
}

}  // namespace

WebsiteDataDirs prepare_website_data_dirs(std::string_view app_dir_name) {
  return {private_dir(g_get_user_data_dir(), app_dir_name),
          private_dir(g_get_user_cache_dir(), app_dir_name)};
}

}  // namespace orvanta::shell
