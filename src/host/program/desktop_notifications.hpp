#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "shell/core/invoke.hpp"
#include "shell/gtk/app_handle.hpp"

namespace orvanta::host {

// Connects the desktop's notification service (called by the set-up step, main thread).
void init_desktop_notifications(const shell::AppHandle& app);

// Shows a desktop notification; `extra` (a JSON object, possibly empty) comes back as the payload
// of "orvanta://notification-click" when the user clicks it. Any thread.
Status show_toast_notification(std::string_view title, std::string_view body, const nlohmann::json& extra);

// Starts the watcher thread with the program's events and toasts (set-up step).
void start_watcher_with(const shell::AppHandle& app);

// The invoke handler: the program's eight native commands.
InvokeHandler native_command_handler();

}  // namespace orvanta::host
