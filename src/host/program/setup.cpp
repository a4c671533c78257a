/*
 * Connects the watcher, the toasts and the menu to the running application.
 */
#include "host/program/setup.hpp"

#include "host/program/program_wiring.hpp"
#include "shell/core/host_events.hpp"

namespace orvanta::host {

Status setup_app(const shell::AppHandle& app, const shell::core::UrlScope& service_scope) {
  // Can precede the toast set-up: the watcher's toasts wait in the main loop until this step
  // returns.
  start_watcher_with(app, service_scope);
  init_desktop_notifications(app);  // keeps APP_HANDLE
  if (const auto window = app.window("main")) window->set_decorations(false);
  return success();
}

void handle_menu_event(const shell::AppHandle& app, const shell::MenuEvent& event) {
  if (event.id == "about") (void)app.emit_all(shell::core::kMenuAboutEvent, nullptr);
}

}  // namespace orvanta::host
