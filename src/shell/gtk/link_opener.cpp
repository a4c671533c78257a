#include "shell/gtk/link_opener.hpp"

#include <gio/gio.h>

#include <memory>
#include <string>

#include "shell/core/mailto_link.hpp"
#include "shell/gtk/app_state.hpp"

namespace orvanta::shell {

Status open_with_system(AppState& app, std::string_view url) {
  if (!app.has_service(ShellService::link_opener))
    return Error{"opener.open_url is not supported on this platform"};
  if (Status allowed = app.config().authority.check_url("opener.open_url", url); !allowed) return allowed;
  const auto target = core::without_mail_attachments(url);
  if (!target) return Error{"mailto: link too long"};
  // Asynchronous: a slow handler (a browser starting) must not hold up the window.
  g_app_info_launch_default_for_uri_async(target->c_str(), nullptr, nullptr, nullptr, nullptr);
  return success();
}

namespace {

void folder_shown(GObject*, GAsyncResult* result, gpointer) {
  GError* error = nullptr;
  if (!g_app_info_launch_default_for_uri_finish(result, &error)) {
    g_warning("the download folder could not be shown: %s",
              error != nullptr ? error->message : "no file manager");
    g_clear_error(&error);
  }
}

}  // namespace

Status show_saved_download(AppState& app, std::uint64_t download) {
  const std::filesystem::path* folder = app.saved_download_folder(download);
  if (folder == nullptr) return Error{"opener.reveal_item_in_dir: no such download"};
  const std::unique_ptr<gchar, decltype(&g_free)> uri(g_filename_to_uri(folder->c_str(), nullptr, nullptr),
                                                      g_free);
  if (!uri) return Error{"opener.reveal_item_in_dir: the folder has no address"};
  // Asynchronous, as for links: a file manager that is slow to start must not hold up the window.
  g_app_info_launch_default_for_uri_async(uri.get(), nullptr, nullptr, folder_shown, nullptr);
  return success();
}

}  // namespace orvanta::shell
