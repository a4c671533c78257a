#pragma once

#include <webkit2/webkit2.h>

namespace orvanta::shell {

class AppState;

// Keeps navigations inside the program: links to http, https, mailto and tel go to the system's
// handlers through the link opener; the local origin, and about:, blob: and data: documents (the
// reader's frames), load; anything else is ignored. No new windows; no permissions; a crashed web
// process reloads the page. The decision cannot tell which frame navigates, so the window itself
// keeps its top frame on the local origin (MainWindow).
void install_navigation_policy(AppState& app, WebKitWebView* view);

}  // namespace orvanta::shell
