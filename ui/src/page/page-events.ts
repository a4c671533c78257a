// The window events by which lower floors (the service, the settings) reach the root without
// importing it, and the host event of the application menu's About item.

/** No account is left signed in: the root shows the sign-in screen (no detail). */
export const authLostEvent = "orvanta:auth-lost";

/** Asks the root to sign every account out (no detail). */
export const logoutEvent = "orvanta:logout";

/** The notification switches changed: the root has the watcher configured again (no detail). */
export const notificationsPrefEvent = "orvanta:notifications-pref";

/** Window event that asks the root to show the About dialog (no detail). */
export const openAboutEvent = "orvanta:open-about";

export function openAbout(): void {
  window.dispatchEvent(new Event(openAboutEvent));
}

/** The mail check interval changed (detail: the minutes). */
export const checkIntervalEvent = "orvanta:check-interval";

/** The watcher found new mail: the mail view refreshes at once (the detail is not read). */
export const newMailEvent = "orvanta:new-mail";

/** The watcher cached an account's folders: the account list is read again (no detail). */
export const accountsUpdatedEvent = "orvanta:accounts-updated";

/** Opens a message in the mail view (detail: folder, uuid, uid, accountId). */
export const openMailEvent = "orvanta:open-mail";

/**
 * The page is about to go away or hand the user over (detail: the request of `open-work.ts`): open
 * work that lives only in the page, such as a message being written, is kept now.
 */
export const sessionEndingEvent = "orvanta:session-ending";
