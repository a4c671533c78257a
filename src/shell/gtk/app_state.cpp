/*
 * Owns what the running application shares: windows, web context, services and the record of saved
 * downloads. The web context, HTTP service and updater are created on first request and then
 * reused. Events fan out from here, to native listeners through notify_window_event and to pages
 * through deliver_event. Teardown starts with the windows and goes on to the context and the
 * services.
 */
#include "shell/gtk/app_state.hpp"

#include <gtk/gtk.h>

#include <algorithm>
#include <utility>

#include "shell/gtk/http_service.hpp"
#include "shell/gtk/main_window.hpp"
#include "shell/gtk/updater_service.hpp"
#include "shell/gtk/web_view_factory.hpp"

namespace orvanta::shell {

AppState::AppState(ShellConfig config, AppBuilder::Handlers handlers, std::vector<ShellService> services)
    : config_(std::move(config)), handlers_(std::move(handlers)), services_(std::move(services)) {}

AppState::~AppState() {
  // Windows go first, while the services they can reach through this object still exist.
  release_web_content();
  http_.reset();
  updater_.reset();
}

void AppState::release_web_content() {
  windows_.clear();
  // The pointer is nulled as it is released, so the destructor can repeat an earlier call without
  // a second unref.
  if (web_context_ != nullptr) g_object_unref(std::exchange(web_context_, nullptr));
}

bool AppState::has_service(ShellService service) const {
  return std::find(services_.begin(), services_.end(), service) != services_.end();
}

WebKitWebContext* AppState::web_context() {
  if (web_context_ == nullptr) web_context_ = create_web_context(*this);
  return web_context_;
}

HttpService& AppState::http() {
  if (!http_) http_ = std::make_unique<HttpService>(*this);
  return *http_;
}

UpdaterService* AppState::updater() {
  if (!config_.updater) return nullptr;
  if (!updater_) {
    updater_ = std::make_unique<UpdaterService>(
        queue_, config_.updater,
        [this](std::string_view event, const nlohmann::json& payload) { deliver_event(event, payload); });
  }
  return updater_.get();
}

void AppState::request_restart() {
  restart_requested_ = true;
  if (application_ != nullptr) g_application_quit(G_APPLICATION(application_));
}

void AppState::drop_page_transfers(std::string_view label) {
  // Does not create the service: if it was never used, there are no transfers to drop.
  if (http_) http_->drop_window_transfers(label);
}

MainWindow* AppState::window(std::string_view label) const {
  const auto found = windows_.find(label);
  return found != windows_.end() ? found->second.get() : nullptr;
}

MainWindow& AppState::add_window(const core::WindowConfig& spec) {
  auto& slot = windows_[spec.label];
  // A label already in use has its old window destroyed once the new one is constructed.
  slot = std::make_unique<MainWindow>(*this, spec);
  return *slot;
}

void AppState::remove_window(std::string_view label) {
  if (const auto found = windows_.find(label); found != windows_.end()) windows_.erase(found);
}

void AppState::notify_window_event(const WindowEvent& event) {
  // shared_from_this throws unless a shared_ptr owns the state, so no call may come from the
  // constructor or destructor.
  const AppHandle handle(shared_from_this());
  for (const auto& listener : handlers_.window_listeners) listener(handle, event);
}

void AppState::deliver_event(std::string_view event, const nlohmann::json& payload) {
  if (windows_.empty()) return;
  // Serialised once for all windows; the replace handler turns invalid UTF-8 into U+FFFD where
  // dump would otherwise throw.
  const std::string message = nlohmann::json{{"event", event}, {"payload", payload}}.dump(
      -1, ' ', false, nlohmann::json::error_handler_t::replace);
  for (const auto& [label, window] : windows_) window->deliver_event(event, message);
}

std::uint64_t AppState::remember_saved_download(std::filesystem::path folder) {
  // One above the highest key, the map being ordered: 1, 2, 3. Entries are never removed, so a
  // number keeps its folder.
  const std::uint64_t download = saved_downloads_.empty() ? 1 : saved_downloads_.rbegin()->first + 1;
  saved_downloads_.emplace(download, std::move(folder));
  return download;
}

const std::filesystem::path* AppState::saved_download_folder(std::uint64_t download) const {
  const auto found = saved_downloads_.find(download);
  return found != saved_downloads_.end() ? &found->second : nullptr;
}

}  // namespace orvanta::shell
