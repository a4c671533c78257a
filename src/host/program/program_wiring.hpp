#pragma once

#include "shell/core/invoke.hpp"
#include "shell/core/url_scope.hpp"
#include "shell/gtk/app_handle.hpp"

namespace orvanta::host {

// The program's wiring of the watcher, the toasts and the native commands to the running shell.

// Opens the toast path (the set-up step, main thread): from then on a toast is a desktop
// notification whose click reveals the main window and, when the toast carries a target, hands it
// to the page as "orvanta://notification-click".
void init_desktop_notifications(const shell::AppHandle& app);

// Starts the watcher thread with the program's events and toasts (set-up step); its requests stay in
// `service_scope`.
void start_watcher_with(const shell::AppHandle& app, const shell::core::UrlScope& service_scope);

// The invoke handler: the program's native commands. The watcher's base URL must lie in
// `service_scope`.
shell::core::InvokeHandler native_command_handler(shell::core::UrlScope service_scope);

}  // namespace orvanta::host
