// What the two-factor forms accept before anything is sent.

/** The code field of the set-up form takes at most this many characters (a space or two fit). */
export const setupCodeMaxLength = 8;

/** Enabling needs six digits once white space is gone; the text is still sent as typed. */
export function isSetupCode(code: string): boolean {
  return /^\d{6}$/.test(code.replace(/\s+/g, ""));
}

export function canEnable(code: string, password: string): boolean {
  return password !== "" && isSetupCode(code);
}

/** Disabling and new codes take an authenticator or a recovery code: anything but blank. */
export function hasCode(code: string): boolean {
  return code.trim() !== "";
}
