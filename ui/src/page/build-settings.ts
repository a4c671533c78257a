// Values fixed when the interface is built (the same settings the native host is built with).

/** The mail service's origin, without a trailing slash. */
export const serviceOrigin: string = import.meta.env.ORVANTA_SERVICE_ORIGIN.replace(/\/+$/, "");

/** The program's version, shown in the About dialog and compared by the updater. */
export const appVersion: string = import.meta.env.ORVANTA_VERSION;

/** The public avatar service's origin, without a trailing slash; sender pictures are loaded from it. */
export const avatarOrigin: string = import.meta.env.ORVANTA_AVATAR_ORIGIN.replace(/\/+$/, "");

/** The update server's host name, which the updates card names. */
export const updateHost: string = new URL(import.meta.env.ORVANTA_UPDATE_ORIGIN).hostname;
