#pragma once

#include <optional>

#include "mail_watcher/set_once.hpp"
#include "shell/gtk/app_handle.hpp"

namespace orvanta::host {

// The toast code's own copy of the application handle, stored once by the set-up step.
extern mail_watcher::SetOnce<shell::AppHandle> APP_HANDLE;  // NOLINT: the program's name for it

}  // namespace orvanta::host
