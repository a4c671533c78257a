#pragma once

#include <webkit2/webkit2.h>

#include "shell/core/compositing_choice.hpp"

namespace orvanta::shell {

// With ORVANTA_TRACE_STARTUP set in the environment, prints "load-started <ms>" to standard error
// when the web view begins loading the page, and "first-paint <ms>" when the window first paints
// after the page has loaded: the milliseconds since the process started. Start-up benchmarks read
// them; otherwise it does nothing.
void trace_first_paint(GtkWindow* window, WebKitWebView* view);

// With ORVANTA_TRACE_STARTUP set, prints "compositing <default|on-demand|never> (<reason>)" to
// standard error: the policy a web view got, so that benchmarks can say what they measured.
void trace_compositing(const core::CompositingChoice& in_effect);

}  // namespace orvanta::shell
