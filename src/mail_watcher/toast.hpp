#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "base/result.hpp"

namespace orvanta::mail_watcher {

// One desktop notification. `extra` is a JSON object (possibly empty) that comes back unchanged
// with the notification-click event when the user clicks the toast.
struct Toast {
  std::string title;
  std::string body;
  nlohmann::json extra = nlohmann::json::object();
};

// Shows toasts on the desktop; the answer is the failure's text. Each implementation says which
// threads may call it (the desktop's own toasts: the main thread only).
class ToastPresenter {
 public:
  virtual ~ToastPresenter() = default;
  virtual Status show(const Toast& toast) = 0;
};

}  // namespace orvanta::mail_watcher
