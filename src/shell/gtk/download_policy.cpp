#include "shell/gtk/download_policy.hpp"

#include <glib.h>

#include <filesystem>
#include <memory>

#include "shell/core/download_name.hpp"

namespace orvanta::shell {
namespace {

std::filesystem::path download_folder() {
  const char* folder = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD);
  return folder != nullptr ? folder : g_get_home_dir();
}

gboolean decide_destination(WebKitDownload* download, const gchar* suggested, gpointer) {
  const auto name = safe_download_name(suggested != nullptr ? suggested : "");
  const auto path = unused_download_path(download_folder(), name, [](const std::filesystem::path& candidate) {
    std::error_code ignored;
    return std::filesystem::exists(candidate, ignored);
  });
  // This API version takes the destination as a URI.
  const std::unique_ptr<gchar, decltype(&g_free)> uri(g_filename_to_uri(path.c_str(), nullptr, nullptr),
                                                      g_free);
  if (uri) webkit_download_set_destination(download, uri.get());
  return TRUE;
}

void download_started(WebKitWebContext*, WebKitDownload* download, gpointer) {
  g_signal_connect(download, "decide-destination", G_CALLBACK(decide_destination), nullptr);
}

}  // namespace

void install_download_policy(WebKitWebContext* context) {
  g_signal_connect(context, "download-started", G_CALLBACK(download_started), nullptr);
}

}  // namespace orvanta::shell
