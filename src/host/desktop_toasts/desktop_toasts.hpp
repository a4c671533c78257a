#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "host/desktop_toasts/toast_gate.hpp"
#include "host/native_commands.hpp"
#include "mail_watcher/toast.hpp"

namespace orvanta::host {

// What a click on a toast hands over: the desktop's activation token (empty when it gave none) and
// the toast's `extra` (an empty object when the toast has no target).
using ToastClickHandler =
    std::function<void(const std::string& activation_token, const nlohmann::json& extra)>;
// Hears whether the notification service is there, each time the bus tells of a change.
using ServicePresenceHandler = std::function<void(bool present)>;

// The reasons a toast was not shown, as the page receives them: fixed texts, which the page can
// translate. What the bus or the service said in detail goes to standard error.
inline constexpr std::string_view kNoNotificationService =
    "no notification service is running on this desktop";
inline constexpr std::string_view kNoSessionBus = "the session bus is not reachable";
inline constexpr std::string_view kServiceDidNotAnswer = "the notification service did not answer";
inline constexpr std::string_view kServiceRefused = "the notification service refused the notification";

// At most this many shown toasts keep their click target; beyond it the oldest is closed, so that no
// toast stays on screen whose click would do nothing.
inline constexpr std::size_t kKeptToasts = 100;

// Toasts as notifications of the desktop's notification service (org.freedesktop.Notifications on
// the session bus), whose default action is the click; and whether that service is there.
//
// Nothing here waits for the bus or the service: every call is sent with a callback, and its answer,
// like the service's signals, arrives on the main loop of the thread that made the object. A service
// that answers slowly therefore delays its own toasts, never the window. Until the service has said
// whether it reads markup, toasts wait in a queue, in order. Main thread only: the watcher's toasts
// are posted there (see main_loop_toasts.hpp).
class DesktopToasts final : public DesktopToastService, public NotificationServiceProbe {
 public:
  // Starts connecting to the session bus and watching for the service (which the bus may start).
  explicit DesktopToasts(ToastClickHandler on_click, ServicePresenceHandler on_presence = {});
  ~DesktopToasts() override;
  DesktopToasts(const DesktopToasts&) = delete;
  DesktopToasts& operator=(const DesktopToasts&) = delete;

  // Hands the toast to the service, or queues it until the service is known. Fails at once only when
  // there is no session bus or no service on it; the service's own refusal comes later and is
  // written to standard error.
  Status show(const mail_watcher::Toast& toast) override;
  // The same, and `answered` hears the outcome: at once when there is no bus or no service, else
  // when the service has answered the toast's Notify call (or the call failed).
  void show_answered(const mail_watcher::Toast& toast, std::function<void(const Status&)> answered) override;

  // Whether a service owns the name, once the bus has answered the watch on it.
  void ask_present(std::function<void(bool present)> present) override;
  // Nothing until the bus has answered the watch on the service's name.
  std::optional<bool> service_present() const;

  struct State;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace orvanta::host
