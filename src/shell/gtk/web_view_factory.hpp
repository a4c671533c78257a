#pragma once

#include <webkit2/webkit2.h>

namespace orvanta::shell {

class AppState;

// The one place that configures WebKit for the program: the shared web context (website data,
// the local-origin scheme, automation) and every web view (settings, compositing policy and the
// page's mark of painting without compositing, navigation policy).
WebKitWebContext* create_web_context(AppState& app);
WebKitWebView* create_web_view(AppState& app, WebKitUserContentManager* content_manager);

}  // namespace orvanta::shell
