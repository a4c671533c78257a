// The last account can go while a new page loads: one account's refused session reloads the page
// into the next, whose session the service refuses as well. The note tells the next page's sign-in
// screen why it shows; it lives in this window's session storage only, and is read once.
import { sessionExpiredNoteKey } from "./storage-keys";

export function noteSessionsExpired(): void {
  try {
    sessionStorage.setItem(sessionExpiredNoteKey, "1");
  } catch {
    // Storage refused: the sign-in screen shows without the reason.
  }
}

export function sessionsExpiredNoted(): boolean {
  try {
    return sessionStorage.getItem(sessionExpiredNoteKey) === "1";
  } catch {
    return false;
  }
}

export function forgetSessionsExpiredNote(): void {
  try {
    sessionStorage.removeItem(sessionExpiredNoteKey);
  } catch {
    // Nothing was kept.
  }
}
