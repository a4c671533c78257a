#pragma once

#include <webkit2/webkit2.h>

namespace orvanta::shell {

class AppState;

// Saves every download into the user's download folder under a name that stays inside it, never
// through a link planted there and never replacing a file already there.
void install_download_policy(AppState& app, WebKitWebContext* context);

}  // namespace orvanta::shell
