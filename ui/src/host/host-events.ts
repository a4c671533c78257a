// Every event the native host sends the page, by what it tells. The payloads are the listeners'
// to check: each arrives as the host wrote it.
export const hostEvents = {
  /** The application menu's About item (payload null). */
  menuAbout: "orvanta://menu-about",
  /** A notification service has come or gone on the session bus (payload null). */
  notificationService: "orvanta://notification-service",
  /** A toast was clicked: the message it named, or null for none. */
  notificationClick: "orvanta://notification-click",
  /** The watcher's polls: an account's folders, its new mail, its first message page, a message read ahead. */
  folders: "orvanta://folders",
  newMail: "orvanta://new-mail",
  messages: "orvanta://messages",
  messagePrefetched: "orvanta://message-prefetched",
  /** The service refused the token the watcher polled with. */
  sessionLost: "orvanta://session-lost",
  /** A download was saved: {"download", "name", "folder", "home"}. */
  downloadSaved: "orvanta://download-saved",
  /** A download could not be saved: {"name", "message"}. */
  downloadFailed: "orvanta://download-failed",
  /** An update's download so far: {"received", "total"} in bytes, total null when no length is known. */
  updateProgress: "orvanta://update-progress",
} as const;

export type HostEventName = (typeof hostEvents)[keyof typeof hostEvents];
