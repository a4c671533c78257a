// Local-storage keys of the signed-in accounts and the installation, in one place.

export const accountsStorageKey = "orvanta.desktop.accounts.v2";
export const tokensStorageKey = "orvanta.desktop.tokens.v2";
export const activeAccountStorageKey = "orvanta.desktop.activeAccountId";
export const deviceIdStorageKey = "orvanta.desktop.deviceId";
/** Session storage, not local: the last sessions were refused, for the sign-in screen of the next page. */
export const sessionExpiredNoteKey = "orvanta.desktop.sessionExpired";
/** The single session of the older layout, read only to move it into the keys above. */
export const legacyTokenStorageKey = "orvanta.desktop.token";
export const legacyAccountStorageKey = "orvanta.desktop.account";
/** The notification switches; the desktop integration reads and writes them. */
export const notificationsEnabledStorageKey = "orvanta.desktop.notifications.enabled";
export const notificationsAccountsStorageKey = "orvanta.desktop.notifications.accounts";
/** Messages kept when their composer went without Send or Cancel; forgotten with every account. */
export const keptMessagesStorageKey = "orvanta.desktop.composer.kept";
/** Saved drafts that went without their attached files; forgotten with every account. */
export const draftsWithoutFilesStorageKey = "orvanta.desktop.composer.draftsWithoutFiles";
