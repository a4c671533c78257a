#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "shell/core/invoke.hpp"
#include "shell/gtk/app_handle.hpp"

namespace orvanta::host {

// Connects the desktop's notification service and opens the toast path (the set-up step, main
// thread): from then on a toast is a desktop notification whose click reveals the main window and,
// when the toast carries a target, hands it to the page as "orvanta://notification-click".
void init_desktop_notifications(const shell::AppHandle& app);

// Starts the watcher thread with the program's events and toasts (set-up step).
void start_watcher_with(const shell::AppHandle& app);

// The invoke handler: the program's eight native commands.
InvokeHandler native_command_handler();

}  // namespace orvanta::host
