#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "host/native_commands.hpp"
#include "mail_watcher/toast.hpp"

namespace orvanta::host {

// What a click on a toast hands over: the desktop's activation token (empty when it gave none) and
// the toast's `extra` (an empty object when the toast has no target).
using ToastClickHandler =
    std::function<void(const std::string& activation_token, const nlohmann::json& extra)>;

// Toasts as libnotify desktop notifications whose default action is the click.
//
// libnotify keeps process-wide state (its connection to the notification service, the notifications
// it shows and their signal handlers) that it touches from the main loop, where it also delivers
// clicks and closings. Every call here must therefore be made on the main thread; other threads post
// their toasts to the main loop (see host/main_loop_toasts.hpp).
class LibnotifyToasts final : public mail_watcher::ToastPresenter {
 public:
  // Connects libnotify under the program's name, once per process.
  explicit LibnotifyToasts(ToastClickHandler on_click);

  Status show(const mail_watcher::Toast& toast) override;

 private:
  // Whether the service reads the body as markup; asked until a service has answered.
  bool body_is_markup();

  std::shared_ptr<const ToastClickHandler> on_click_;
  std::optional<bool> body_is_markup_;
};

// Whether a notification service answers now. Main thread only, as above.
class LibnotifyProbe final : public NotificationServiceProbe {
 public:
  bool answers() override;
};

}  // namespace orvanta::host
