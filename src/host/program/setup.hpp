#pragma once

#include "shell/core/url_scope.hpp"
#include "shell/gtk/app_builder.hpp"

namespace orvanta::host {

// The set-up step: starts the watcher (its requests held to `service_scope`), keeps the application
// handle for the toast code and turns the main window's system frame off. Runs once, on the main
// thread; always succeeds.
Status setup_app(const shell::AppHandle& app, const shell::core::UrlScope& service_scope);

// The menu listener: the item "about" becomes the host event "orvanta://menu-about".
void handle_menu_event(const shell::AppHandle& app, const shell::MenuEvent& event);

}  // namespace orvanta::host
