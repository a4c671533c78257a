#pragma once

#include <webkit2/webkit2.h>

namespace orvanta::shell {

// Saves every download into the user's download folder under a name that stays inside it and
// never replaces a file already there.
void install_download_policy(WebKitWebContext* context);

}  // namespace orvanta::shell
