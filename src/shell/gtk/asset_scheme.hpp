#pragma once

#include <webkit2/webkit2.h>

namespace orvanta::shell {

class AppState;

// Serves the embedded interface on orvanta://localhost, with the content security policy on HTML.
void register_asset_scheme(AppState& app, WebKitWebContext* context);

}  // namespace orvanta::shell
