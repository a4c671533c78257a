#pragma once

#include <webkit2/webkit2.h>

#include "shell/core/compositing_choice.hpp"

namespace orvanta::shell {

class AppState;

// The one place that configures WebKit for the program: the shared web context (website data,
// the local-origin scheme, automation) and every web view (settings, compositing policy and the
// page's mark of painting without compositing, navigation policy).
WebKitWebContext* create_web_context(AppState& app);
WebKitWebView* create_web_view(AppState& app, WebKitUserContentManager* content_manager);

// Readies WebKit's environment for the chosen policy; call before GTK or WebKit start (WebKit's
// processes read it once, and inherit it). Without compositing there are no composited frames for
// the DMA-BUF renderer to hand to the window, and with it on the page's load started 100 to 150 ms
// later on a machine without a GPU. A value the user set stays.
void prepare_engine_for(const core::CompositingChoice& choice);

}  // namespace orvanta::shell
