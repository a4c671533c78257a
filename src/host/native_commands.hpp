#pragma once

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
  virtual bool answers() = 0;
};

// What the commands act on.
struct NativeCommandServices {
  mail_watcher::Watcher& watcher;
  mail_watcher::ToastPresenter& toasts;
  NotificationServiceProbe& notification_service;
  // The watcher's base URL must lie in it (the page's own HTTP scope: the mail service).
  const UrlScope& service_scope;
};

// Answers one of the program's native commands on the calling (main) thread: reads its arguments,
// runs it and answers at once. An argument that cannot be read ends the command before anything
// runs; a name that is none of them gives "Command <name> not found".
InvokeReply dispatch_native_command(std::string_view command, const InvokeArgs& args,
                                    NativeCommandServices& services);

}  // namespace orvanta::host
