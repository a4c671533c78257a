#include "host/program/libnotify_toasts.hpp"

#include <libnotify/notify.h>

#include <utility>

namespace orvanta::host {

namespace {

constexpr const char* kAppName = "Orvanta Mail";
constexpr const char* kDesktopEntry = "com.orvanta.mail.desktop";

// Lives as long as its notification's default action.
struct ClickTarget {
  std::shared_ptr<const ToastClickHandler> on_click;
  nlohmann::json extra;
};

// The click. libnotify calls it on the main loop's thread.
void on_default_action(NotifyNotification* notification, char*, gpointer data) {
  const auto& target = *static_cast<ClickTarget*>(data);
  const char* token = notify_notification_get_activation_token(notification);
  (*target.on_click)(token != nullptr ? token : "", target.extra);
}

std::string escaped_markup(const std::string& text) {
  gchar* escaped = g_markup_escape_text(text.data(), static_cast<gssize>(text.size()));
  std::string result(escaped);
  g_free(escaped);
  return result;
}

}  // namespace

LibnotifyToasts::LibnotifyToasts(ToastClickHandler on_click)
    : on_click_(std::make_shared<const ToastClickHandler>(std::move(on_click))) {
  if (!notify_is_initted()) notify_init(kAppName);
}

bool LibnotifyToasts::body_is_markup() {
  if (body_is_markup_) return *body_is_markup_;
  GList* caps = notify_get_server_caps();
  if (caps == nullptr) {
    // No list: no service answered, or one with no capabilities at all. Only the second is an
    // answer to keep; a service that starts later is asked again at the next toast.
    if (LibnotifyProbe().answers()) body_is_markup_ = false;
    return false;
  }
  bool markup = false;
  for (GList* cap = caps; cap != nullptr; cap = cap->next) {
    if (g_strcmp0(static_cast<const char*>(cap->data), "body-markup") == 0) markup = true;
  }
  g_list_free_full(caps, g_free);
  body_is_markup_ = markup;
  return markup;
}

Status LibnotifyToasts::show(const mail_watcher::Toast& toast) {
  // A subject is text: a service that reads the body as markup must not interpret it.
  const std::string body = body_is_markup() ? escaped_markup(toast.body) : toast.body;
  NotifyNotification* notification = notify_notification_new(toast.title.c_str(), body.c_str(), nullptr);
  notify_notification_set_hint_string(notification, "desktop-entry", kDesktopEntry);
  notify_notification_set_app_name(notification, kAppName);
  auto target = std::make_unique<ClickTarget>(
      ClickTarget{on_click_, toast.extra.is_object() ? toast.extra : nlohmann::json::object()});
  notify_notification_add_action(
      notification, "default", "Open", on_default_action, target.release(),
      [](gpointer data) { std::unique_ptr<ClickTarget>(static_cast<ClickTarget*>(data)); });
  GError* error = nullptr;
  if (notify_notification_show(notification, &error)) {
    // The service keeps the notification until it is closed; so does our reference (its click
    // handler lives in it).
    g_signal_connect(notification, "closed",
                     G_CALLBACK(+[](NotifyNotification* closed, gpointer) { g_object_unref(closed); }),
                     nullptr);
    return success();
  }
  std::string failure = error != nullptr ? error->message : "the notification could not be shown";
  if (error != nullptr) g_error_free(error);
  g_object_unref(notification);
  return Error{std::move(failure)};
}

bool LibnotifyProbe::answers() {
  char *name = nullptr, *vendor = nullptr, *version = nullptr, *spec = nullptr;
  const bool answered = notify_get_server_info(&name, &vendor, &version, &spec);
  g_free(name);
  g_free(vendor);
  g_free(version);
  g_free(spec);
  return answered;
}

}  // namespace orvanta::host
