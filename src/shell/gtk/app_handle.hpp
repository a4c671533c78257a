#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.hpp"

namespace orvanta::shell {

class AppState;  // the running application (shell/gtk internals)
struct MenuEvent;

// Operations on one window. Each call may be made from any thread: it is posted to the main loop.
class WindowHandle {
 public:
  WindowHandle(std::shared_ptr<AppState> app, std::string label);

  void unminimize() const;
  void show() const;
  // Brings the window to the front with the activation token a desktop notification handed over.
  void present(std::string activation_token) const;
  void set_decorations(bool on) const;

 private:
  std::shared_ptr<AppState> app_;
  std::string label_;
};

// A cloneable, thread-safe handle to the running application.
class AppHandle {
 public:
  explicit AppHandle(std::shared_ptr<AppState> app);

  // The window with this label, if it exists now. Main thread only.
  std::optional<WindowHandle> window(std::string_view label) const;
  // Sends a host event to every web view. Any thread; events arrive in the order they were emitted.
  Status emit_all(std::string_view event, nlohmann::json payload) const;
  // Runs `task` on the main loop, after every task posted before it.
  void post(std::function<void()> task) const;

 private:
  friend void dispatch_menu_event(const AppHandle& handle, const MenuEvent& event);

  std::shared_ptr<AppState> app_;
};

}  // namespace orvanta::shell
