#include "shell/gtk/download_policy.hpp"

#include <glib.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "shell/core/download_name.hpp"
#include "shell/core/download_placement.hpp"
#include "shell/core/host_events.hpp"
#include "shell/gtk/app_state.hpp"

namespace orvanta::shell {
namespace {

constexpr char kPendingKey[] = "orvanta-pending-download";

// One download between its start and its move into the download folder.
struct PendingDownload {
  AppState* app;
  std::filesystem::path folder;
  bool home = false;              // the user has no download folder of their own
  std::filesystem::path staging;  // the download's own folder; empty when it could not be made
  std::string name;
  bool failed = false;
};

// The desktop's download folder; without one (no entry in the user's folder settings, or one
// that names the home folder itself) the home folder, which the page then tells the user.
void choose_folder(PendingDownload& pending) {
  const std::filesystem::path home = g_get_home_dir();
  const char* folder = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD);
  std::error_code unknown;
  pending.home = folder == nullptr || std::filesystem::equivalent(folder, home, unknown);
  pending.folder = pending.home ? home : std::filesystem::path(folder);
}

void report_saved(const PendingDownload& pending, const std::filesystem::path& file) {
  const std::uint64_t download = pending.app->remember_saved_download(pending.folder);
  // "/home/anna/Downloads/" names its folder by the part before the slash.
  const auto& folder = pending.folder;
  const std::string folder_name = (folder.has_filename() ? folder : folder.parent_path()).filename().string();
  pending.app->deliver_event(core::kDownloadSavedEvent, {{"download", download},
                                                         {"name", file.filename().string()},
                                                         {"folder", folder_name},
                                                         {"home", pending.home}});
}

void report_failure(const PendingDownload& pending, const std::string& message) {
  g_warning("download %s not saved: %s", pending.name.c_str(), message.c_str());
  pending.app->deliver_event(core::kDownloadFailedEvent, {{"name", pending.name}, {"message", message}});
}

void remove_staging(const PendingDownload& pending) {
  if (pending.staging.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(pending.staging, ignored);  // removes links, never what they point to
}

PendingDownload* pending_of(WebKitDownload* download) {
  return static_cast<PendingDownload*>(g_object_get_data(G_OBJECT(download), kPendingKey));
}

void download_failed(WebKitDownload* download, GError* error, gpointer) {
  PendingDownload* pending = pending_of(download);
  if (pending == nullptr || pending->failed) return;
  pending->failed = true;
  report_failure(*pending, error != nullptr ? error->message : "the download failed");
  remove_staging(*pending);
}

// Emitted after "failed" too; only a download that did not fail is moved into place.
void download_finished(WebKitDownload* download, gpointer) {
  PendingDownload* pending = pending_of(download);
  if (pending == nullptr || pending->failed) return;
  const auto placed = core::place_download(pending->staging / "download", pending->folder, pending->name,
                                           core::file_name_limit(pending->folder));
  if (placed)
    report_saved(*pending, *placed);
  else
    report_failure(*pending, placed.error().message);
  remove_staging(*pending);
}

gboolean decide_destination(WebKitDownload* download, const gchar* suggested, gpointer data) {
  auto owned = std::make_unique<PendingDownload>();
  PendingDownload& pending = *owned;
  pending.app = static_cast<AppState*>(data);
  choose_folder(pending);
  pending.name =
      core::safe_download_name(suggested != nullptr ? suggested : "", core::file_name_limit(pending.folder));
  g_object_set_data_full(G_OBJECT(download), kPendingKey, owned.release(),
                         [](gpointer p) { delete static_cast<PendingDownload*>(p); });
  g_signal_connect(download, "failed", G_CALLBACK(download_failed), nullptr);
  g_signal_connect(download, "finished", G_CALLBACK(download_finished), nullptr);

  auto staging = core::make_download_staging(pending.folder);
  if (!staging) {
    report_failure(pending, staging.error().message);
    pending.failed = true;
    webkit_download_cancel(download);
    return TRUE;
  }
  pending.staging = *staging;
  // This API version takes the destination as a URI.
  const std::string file = (pending.staging / "download").string();
  const std::unique_ptr<gchar, decltype(&g_free)> uri(g_filename_to_uri(file.c_str(), nullptr, nullptr),
                                                      g_free);
  if (uri) webkit_download_set_destination(download, uri.get());
  return TRUE;
}

void download_started(WebKitWebContext*, WebKitDownload* download, gpointer app) {
  g_signal_connect(download, "decide-destination", G_CALLBACK(decide_destination), app);
}

}  // namespace

void install_download_policy(AppState& app, WebKitWebContext* context) {
  g_signal_connect(context, "download-started", G_CALLBACK(download_started), &app);
}

}  // namespace orvanta::shell
