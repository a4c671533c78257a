#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "base/result.hpp"
#include "mail_watcher/toast.hpp"

namespace orvanta::mail_watcher {

// The host events the watcher sends to the page.
inline constexpr std::string_view kFoldersEvent = "orvanta://folders";
inline constexpr std::string_view kMessagesEvent = "orvanta://messages";
inline constexpr std::string_view kMessagePrefetchedEvent = "orvanta://message-prefetched";
inline constexpr std::string_view kNewMailEvent = "orvanta://new-mail";
inline constexpr std::string_view kSessionLostEvent = "orvanta://session-lost";

// The program's other host events, named here so that the page's every host event is in one list:
// a toast's target after a click on it, and the menu's About item.
inline constexpr std::string_view kNotificationClickEvent = "orvanta://notification-click";
inline constexpr std::string_view kMenuAboutEvent = "orvanta://menu-about";

// What the watcher needs of the running program. Called on the watcher thread, never under a lock
// of the watcher.
class WatcherHost {
 public:
  virtual ~WatcherHost() = default;
  // Sends a host event to every web view; a failure is the host's to ignore.
  virtual void emit(std::string_view event, nlohmann::json payload) = 0;
  virtual Status show_toast(const Toast& toast) = 0;
};

}  // namespace orvanta::mail_watcher
