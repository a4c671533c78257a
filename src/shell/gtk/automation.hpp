#pragma once

#include <webkit2/webkit2.h>

namespace orvanta::shell {

class AppState;

// Lets WebKitWebDriver drive the program (started with --automation): the session is named after
// the program and its browsing context is the main window's web view.
void enable_automation(AppState& app, WebKitWebContext* context);

}  // namespace orvanta::shell
