#include "host/program/program_wiring.hpp"

#include <memory>
#include <string>
#include <utility>

#include "base/set_once.hpp"
#include "host/desktop_toasts/desktop_toasts.hpp"
#include "host/desktop_toasts/main_loop_toasts.hpp"
#include "host/desktop_toasts/toast_gate.hpp"
#include "host/native_commands.hpp"
#include "mail_watcher/process_watcher.hpp"
#include "mail_watcher/watcher_host.hpp"
#include "shell/core/host_events.hpp"

namespace orvanta::host {

namespace {

// The toast code's own copy of the application handle, stored once by the set-up step.
SetOnce<shell::AppHandle> APP_HANDLE;  // NOLINT: the program's name for it
// The desktop's toasts, made by the set-up step on the main thread; the permission commands ask it.
SetOnce<std::shared_ptr<DesktopToasts>> DESKTOP_TOASTS;  // NOLINT: process-wide, like APP_HANDLE

void reveal_main_window(const shell::AppHandle& app, std::string activation_token) {
  app.post([app, token = std::move(activation_token)] {
    if (const auto window = app.window("main")) {
      window->unminimize();
      window->show();
      window->present(token);
    }
  });
}

void on_toast_clicked(const std::string& activation_token, const nlohmann::json& extra) {
  const shell::AppHandle* app = APP_HANDLE.get();
  if (app == nullptr) return;
  reveal_main_window(*app, activation_token);
  if (!extra.empty()) (void)app->emit_all(shell::core::kNotificationClickEvent, extra);
}

void on_notification_service(bool present) {
  if (const shell::AppHandle* app = APP_HANDLE.get()) {
    (void)app->emit_all(shell::core::kNotificationServiceEvent, nlohmann::json{{"available", present}});
  }
}

// The watcher's events go to every web view; its toasts go through the main loop to the gate, where
// the commands' toasts go directly (they already run on the main thread).
class ProgramWatcherHost final : public mail_watcher::WatcherHost {
 public:
  explicit ProgramWatcherHost(shell::AppHandle app)
      : app_(std::move(app)),
        toasts_([app = app_](std::function<void()> task) { app.post(std::move(task)); },
                [](const mail_watcher::Toast& toast) { return toast_gate().show(toast); }) {}

  void emit(std::string_view event, nlohmann::json payload) override {
    (void)app_.emit_all(event, std::move(payload));
  }
  Status show_toast(const mail_watcher::Toast& toast) override { return toasts_.show(toast); }

 private:
  shell::AppHandle app_;
  MainLoopToasts toasts_;
};

// Whether the notification service is there, as the desktop's toasts last heard from the bus; no
// service before the set-up step has made them.
class NotificationServiceState final : public NotificationServiceProbe {
 public:
  void ask_present(std::function<void(bool present)> present) override {
    const auto* toasts = DESKTOP_TOASTS.get();
    if (toasts == nullptr) return present(false);
    (*toasts)->ask_present(std::move(present));
  }
};

}  // namespace

void init_desktop_notifications(const shell::AppHandle& app) {
  APP_HANDLE.set(app);
  if (DESKTOP_TOASTS.set(std::make_shared<DesktopToasts>(on_toast_clicked, on_notification_service))) {
    toast_gate().install(*DESKTOP_TOASTS.get());
  }
}

void start_watcher_with(const shell::AppHandle& app, const shell::core::UrlScope& service_scope) {
  mail_watcher::start_watcher(std::make_shared<ProgramWatcherHost>(app), service_scope);
}

shell::core::InvokeHandler native_command_handler(shell::core::UrlScope service_scope) {
  return [scope = std::move(service_scope)](std::string_view command, const shell::core::InvokeArgs& args,
                                            const shell::core::InvokeResponder& respond) {
    static NotificationServiceState probe;
    NativeCommandServices services{mail_watcher::process_watcher(), toast_gate(), probe, scope};
    dispatch_native_command(command, args, services, respond);
  };
}

}  // namespace orvanta::host
