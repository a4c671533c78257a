#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.hpp"
#include "mail_watcher/toast.hpp"
#include "mail_watcher/watcher.hpp"
#include "shell/core/invoke.hpp"
#include "shell/core/url_scope.hpp"

namespace orvanta::host {

// The `payload` argument of `show_native_notification`.
struct NativeNotificationRequest {
  std::string title;
  std::string body;
  // A JSON object handed back unchanged when the toast is clicked; nothing when absent or null.
  std::optional<nlohmann::json> extra;
};

// Read from a JSON object (members by name) or array (title, body and an optional extra).
Result<NativeNotificationRequest> read_native_notification_request(const nlohmann::json& value);

// Whether the desktop's notification service answers. Linux has no notification permission to
// ask for: a toast can be shown exactly when the service is there.
class NotificationServiceProbe {
 public:
  virtual ~NotificationServiceProbe() = default;
  // `present` hears, on the main thread, whether the service is there: at once when that is known,
  // else once the bus has told.
  virtual void ask_present(std::function<void(bool present)> present) = 0;
};

// The page's toasts, whose sender waits for the notification service's answer: `answered` hears,
// on the main thread, whether the service took the toast, or why not.
class AnsweredToasts {
 public:
  virtual ~AnsweredToasts() = default;
  virtual void show_answered(const mail_watcher::Toast& toast,
                             std::function<void(const Status&)> answered) = 0;
};

// What the commands act on.
struct NativeCommandServices {
  mail_watcher::Watcher& watcher;
  AnsweredToasts& toasts;
  NotificationServiceProbe& notification_service;
  // The watcher's base URL must lie in it (the page's own HTTP scope: the mail service).
  const shell::core::UrlScope& service_scope;
};

// Answers one of the program's native commands on the calling (main) thread: reads its arguments,
// runs it and answers through `respond`. Every command answers at once except two, which never
// block the main loop meanwhile: `show_native_notification` answers once the notification service
// has taken the toast or refused it, and the permission commands once the bus has told whether the
// service is there. An argument that cannot be read ends the command before anything runs; a name
// that is none of them gives "Command <name> not found".
void dispatch_native_command(std::string_view command, const shell::core::InvokeArgs& args,
                             NativeCommandServices& services, const shell::core::InvokeResponder& respond);

}  // namespace orvanta::host
