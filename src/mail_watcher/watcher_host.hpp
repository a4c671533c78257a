#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "base/result.hpp"
#include "mail_watcher/toast.hpp"

namespace orvanta::mail_watcher {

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
