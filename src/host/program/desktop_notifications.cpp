#include "host/program/desktop_notifications.hpp"

#include <libnotify/notify.h>

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "host/native_commands.hpp"
#include "mail_watcher/process_watcher.hpp"
#include "mail_watcher/set_once.hpp"
#include "mail_watcher/toast_gate.hpp"

namespace orvanta::host {

namespace {

// The toast code's own copy of the application handle, stored once by the set-up step.
mail_watcher::SetOnce<shell::AppHandle> APP_HANDLE;  // NOLINT: the program's name for it

// libnotify keeps one lazily created connection to the notification service; calls from the
// main thread and the watcher thread must not race on it.
std::mutex notify_mutex;
std::optional<bool> body_is_markup;  // asked of the service at the first toast, under notify_mutex

struct ClickTarget {
  nlohmann::json extra;
};

void reveal_main_window(const shell::AppHandle& app, std::string activation_token) {
  app.post([app, token = std::move(activation_token)] {
    if (const auto window = app.window("main")) {
      window->unminimize();
      window->show();
      window->present(token);
    }
  });
}

// The click. libnotify calls it on the main loop's thread.
void on_toast_activated(NotifyNotification* notification, char*, gpointer data) {
  const auto& target = *static_cast<ClickTarget*>(data);
  const shell::AppHandle* app = APP_HANDLE.get();
  if (app == nullptr) return;
  const char* token = notify_notification_get_activation_token(notification);
  reveal_main_window(*app, token != nullptr ? token : "");
  if (!target.extra.empty()) (void)app->emit_all("orvanta://notification-click", target.extra);
}

bool service_reads_markup() {
  bool markup = false;
  GList* caps = notify_get_server_caps();
  for (GList* cap = caps; cap != nullptr; cap = cap->next) {
    if (g_strcmp0(static_cast<const char*>(cap->data), "body-markup") == 0) markup = true;
  }
  g_list_free_full(caps, g_free);
  return markup;
}

std::string as_notification_text(std::string_view text) {
  if (!body_is_markup) body_is_markup = service_reads_markup();
  if (!*body_is_markup) return std::string(text);
  // A subject is text: a server that reads the body as markup must not interpret it.
  gchar* escaped = g_markup_escape_text(text.data(), static_cast<gssize>(text.size()));
  std::string result(escaped);
  g_free(escaped);
  return result;
}

// Toasts as desktop notifications whose default action is the click.
class LibnotifyToasts final : public mail_watcher::ToastPresenter {
 public:
  Status show(const mail_watcher::Toast& toast) override;
};

class LibnotifyProbe final : public NotificationServiceProbe {
 public:
  bool answers() override {
    std::lock_guard lock(notify_mutex);
    char *name = nullptr, *vendor = nullptr, *version = nullptr, *spec = nullptr;
    const bool answered = notify_get_server_info(&name, &vendor, &version, &spec);
    g_free(name);
    g_free(vendor);
    g_free(version);
    g_free(spec);
    return answered;
  }
};

class ProgramWatcherHost final : public mail_watcher::WatcherHost {
 public:
  explicit ProgramWatcherHost(shell::AppHandle app) : app_(std::move(app)) {}
  void emit(std::string_view event, nlohmann::json payload) override {
    (void)app_.emit_all(event, std::move(payload));
  }
  Status show_toast(const mail_watcher::Toast& toast) override {
    return mail_watcher::toast_gate().show(toast);
  }

 private:
  shell::AppHandle app_;
};

Status LibnotifyToasts::show(const mail_watcher::Toast& toast) {
  std::lock_guard lock(notify_mutex);
  const std::string summary(toast.title);
  const std::string text = as_notification_text(toast.body);
  const nlohmann::json& extra = toast.extra;
  NotifyNotification* notification = notify_notification_new(summary.c_str(), text.c_str(), nullptr);
  notify_notification_set_hint_string(notification, "desktop-entry", "com.orvanta.mail.desktop");
  notify_notification_set_app_name(notification, "Orvanta Mail");
  auto target =
      std::make_unique<ClickTarget>(ClickTarget{extra.is_object() ? extra : nlohmann::json::object()});
  notify_notification_add_action(
      notification, "default", "Open", on_toast_activated, target.release(),
      [](gpointer data) { std::unique_ptr<ClickTarget>(static_cast<ClickTarget*>(data)); });
  GError* error = nullptr;
  const bool shown = notify_notification_show(notification, &error);
  std::string failure =
      shown ? "" : (error != nullptr ? error->message : "the notification could not be shown");
  if (error != nullptr) g_error_free(error);
  if (shown) {
    // The service keeps the notification until it is closed; so does our reference (its click
    // handler lives in it).
    g_signal_connect(notification, "closed",
                     G_CALLBACK(+[](NotifyNotification* closed, gpointer) { g_object_unref(closed); }),
                     nullptr);
    return success();
  }
  g_object_unref(notification);
  return Error{failure};
}

}  // namespace

void init_desktop_notifications(const shell::AppHandle& app) {
  {
    std::lock_guard lock(notify_mutex);
    if (notify_is_initted()) return;
    notify_init("Orvanta Mail");
  }
  APP_HANDLE.set(app);
  mail_watcher::toast_gate().install(std::make_shared<LibnotifyToasts>());
}

void start_watcher_with(const shell::AppHandle& app) {
  mail_watcher::start_watcher(std::make_shared<ProgramWatcherHost>(app));
}

InvokeHandler native_command_handler() {
  return [](std::string_view command, const InvokeArgs& args) {
    static LibnotifyProbe probe;
    NativeCommandServices services{mail_watcher::process_watcher(), mail_watcher::toast_gate(), probe};
    return dispatch_native_command(command, args, services);
  };
}

}  // namespace orvanta::host
