/*
 * Lets other threads act on the running application by turning calls into tasks on its main-loop
 * queue. on_window backs the WindowHandle operations and looks the window up by label only when
 * the task runs. emit_all checks the name at once and posts the delivery, while AppHandle::window
 * reads the window map directly.
 */
#include "shell/gtk/app_handle.hpp"

#include "shell/core/event_name.hpp"
#include "shell/gtk/app_state.hpp"
#include "shell/gtk/main_window.hpp"

namespace orvanta::shell {
namespace {

// Runs `operation` on the window labelled `label` on the main loop, if it still exists then.
template <class Operation>
void on_window(const std::shared_ptr<AppState>& app, const std::string& label, Operation operation) {
  // Weak, so a waiting task does not extend the application's life; if it is gone by then, the
  // task does nothing.
  std::weak_ptr<AppState> weak = app;
  app->queue().post([weak, label, operation = std::move(operation)]() {
    if (auto state = weak.lock()) {
      if (MainWindow* window = state->window(label)) operation(*window);
    }
  });
}

}  // namespace

WindowHandle::WindowHandle(std::shared_ptr<AppState> app, std::string label)
    : app_(std::move(app)), label_(std::move(label)) {}

void WindowHandle::unminimize() const {
  on_window(app_, label_, [](MainWindow& w) { w.unminimize(); });
}
void WindowHandle::show() const {
  on_window(app_, label_, [](MainWindow& w) { w.show(); });
}
void WindowHandle::present(std::string activation_token) const {
  on_window(app_, label_, [token = std::move(activation_token)](MainWindow& w) { w.set_focus(token); });
}
void WindowHandle::set_decorations(bool on) const {
  on_window(app_, label_, [on](MainWindow& w) { w.set_decorations(on); });
}

AppHandle::AppHandle(std::shared_ptr<AppState> app) : app_(std::move(app)) {}

std::optional<WindowHandle> AppHandle::window(std::string_view label) const {
  if (app_->window(label) == nullptr) return std::nullopt;
  // The handle stores the label, not the window: once no window has that label, its calls do
  // nothing.
  return WindowHandle(app_, std::string(label));
}

Status AppHandle::emit_all(std::string_view event, nlohmann::json payload) const {
  // Checked on the caller's thread so the error can be returned; success means queued, not
  // delivered.
  if (!core::is_valid_event_name(event)) return Error{"invalid host event name: " + std::string(event)};
  std::weak_ptr<AppState> weak = app_;
  app_->queue().post([weak, name = std::string(event), payload = std::move(payload)]() {
    if (auto state = weak.lock()) state->deliver_event(name, payload);
  });
  return success();
}

void AppHandle::post(std::function<void()> task) const { app_->queue().post(std::move(task)); }

}  // namespace orvanta::shell
