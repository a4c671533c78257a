#pragma once

#include <webkit2/webkit2.h>

#include <string_view>

namespace orvanta::shell {

class AppState;

// The host event a page hears when a download could not be saved. Its payload names the file and
// the reason: {"name": "<the name it was to be saved under>", "message": "<why>"}.
inline constexpr std::string_view kDownloadFailedEvent = "orvanta://download-failed";

// The host event a page hears when a download was saved: {"download": <the number the page shows
// its folder by>, "name": "<the name it was saved under>", "folder": "<the folder's own name>",
// "home": <true when the user has no download folder and the file went into the home folder>}.
inline constexpr std::string_view kDownloadSavedEvent = "orvanta://download-saved";

// Saves every download into the user's download folder under a name that stays inside it, never
// through a link planted there and never replacing a file already there.
void install_download_policy(AppState& app, WebKitWebContext* context);

}  // namespace orvanta::shell
