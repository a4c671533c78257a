#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "shell/core/invoke.hpp"
#include "shell/gtk/app_builder.hpp"
#include "shell/gtk/main_loop_queue.hpp"
#include "shell/gtk/shell_config.hpp"

using GtkApplication = struct _GtkApplication;
using WebKitWebContext = struct _WebKitWebContext;

namespace orvanta::shell {

class MainWindow;
class HttpService;
class UpdaterService;

// The running application: shared by the handles, the windows and the services. Everything but
// `queue` is touched on the main thread only.
class AppState : public std::enable_shared_from_this<AppState> {
 public:
  AppState(ShellConfig config, AppBuilder::Handlers handlers, std::vector<ShellService> services);
  ~AppState();

  const ShellConfig& config() const { return config_; }
  const AppBuilder::Handlers& handlers() const { return handlers_; }
  bool has_service(ShellService service) const;
  MainLoopQueue& queue() { return queue_; }

  GtkApplication* application() const { return application_; }
  void set_application(GtkApplication* application) { application_ = application; }
  WebKitWebContext* web_context();  // created on first use
  HttpService& http();
  UpdaterService* updater();  // null when the program has no updater
  // process.restart: ends the loop; the process then starts again (see restart_process()).
  void request_restart();
  bool restart_requested() const { return restart_requested_; }
  // Destroys the windows and the web context, so that WebKit's processes finish their work and end.
  void release_web_content();
  // The page of window `label` was replaced: its HTTP transfers have nobody left to read them.
  void drop_page_transfers(std::string_view label);

  // The ids answered to event.listen and notification.register_listener, each counted on its own.
  std::uint64_t next_event_listener() { return next_event_listener_++; }
  std::uint64_t next_notification_listener() { return next_notification_listener_++; }

  MainWindow* window(std::string_view label) const;
  MainWindow& add_window(const core::WindowConfig& spec);
  void remove_window(std::string_view label);
  const std::map<std::string, std::unique_ptr<MainWindow>, std::less<>>& windows() const { return windows_; }

  // Calls every window listener. Main thread.
  void notify_window_event(const WindowEvent& event);

  // Sends a host event to every window's page. Main thread.
  void deliver_event(std::string_view event, const nlohmann::json& payload);

  // The folder a download was saved into, under a number the page may name it by: the page asks
  // for a saved download's folder to be shown, and never names a folder itself. Main thread.
  std::uint64_t remember_saved_download(std::filesystem::path folder);
  const std::filesystem::path* saved_download_folder(std::uint64_t download) const;

 private:
  ShellConfig config_;
  AppBuilder::Handlers handlers_;
  std::vector<ShellService> services_;
  MainLoopQueue queue_;
  GtkApplication* application_ = nullptr;
  WebKitWebContext* web_context_ = nullptr;
  std::unique_ptr<HttpService> http_;
  std::unique_ptr<UpdaterService> updater_;
  bool restart_requested_ = false;
  std::uint64_t next_event_listener_ = 1;
  std::uint64_t next_notification_listener_ = 1;
  std::map<std::uint64_t, std::filesystem::path> saved_downloads_;
  std::map<std::string, std::unique_ptr<MainWindow>, std::less<>> windows_;
};

}  // namespace orvanta::shell
