#pragma once

#include <string_view>

namespace orvanta::shell::core {

// Every host event the program sends to the page, in one list (each name passes
// is_valid_event_name).

// The watcher's: the folders and messages it read, a message read ahead of being opened, new mail,
// and the account whose session the service no longer takes.
inline constexpr std::string_view kFoldersEvent = "orvanta://folders";
inline constexpr std::string_view kMessagesEvent = "orvanta://messages";
inline constexpr std::string_view kMessagePrefetchedEvent = "orvanta://message-prefetched";
inline constexpr std::string_view kNewMailEvent = "orvanta://new-mail";
inline constexpr std::string_view kSessionLostEvent = "orvanta://session-lost";

// A toast's target after a click on it, and the menu's About item.
inline constexpr std::string_view kNotificationClickEvent = "orvanta://notification-click";
inline constexpr std::string_view kMenuAboutEvent = "orvanta://menu-about";

// Whether a notification service is there, each time that changes, so that what the page offers
// follows a service started or ended while the program runs.
inline constexpr std::string_view kNotificationServiceEvent = "orvanta://notification-service";

// A download that could not be saved: {"name": "<the name it was to be saved under>", "message":
// "<why>"}.
inline constexpr std::string_view kDownloadFailedEvent = "orvanta://download-failed";

// A download that was saved: {"download": <the number the page shows its folder by>, "name": "<the
// name it was saved under>", "folder": "<the folder's own name>", "home": <true when the user has no
// download folder and the file went into the home folder>}.
inline constexpr std::string_view kDownloadSavedEvent = "orvanta://download-saved";

// An install's download: {received, total} in bytes, total null when the server named no length.
inline constexpr std::string_view kUpdateProgressEvent = "orvanta://update-progress";

// Not an event: the failure text of a toast asked for before the program's toast code is set up,
// which the page shows in its own words.
inline constexpr std::string_view kToastsNotInitialized = "Windows notifications not initialized";

}  // namespace orvanta::shell::core
