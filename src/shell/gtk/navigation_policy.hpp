#pragma once

#include <webkit2/webkit2.h>

namespace orvanta::shell {

class AppState;

// Keeps the top-level page on the local origin: links to http, https, mailto and tel go to the
// system's handlers through the link opener, anything else is ignored; no new windows; no
// permissions; a crashed web process reloads the page.
void install_navigation_policy(AppState& app, WebKitWebView* view);

}  // namespace orvanta::shell
