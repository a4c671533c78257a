#pragma once

#include <webkit2/webkit2.h>

namespace orvanta::shell {

class AppState;

inline constexpr const char* kLocalScheme = "orvanta";

// Serves the embedded interface on orvanta://localhost, with the content security policy on HTML.
void register_asset_scheme(AppState& app, WebKitWebContext* context);

}  // namespace orvanta::shell
