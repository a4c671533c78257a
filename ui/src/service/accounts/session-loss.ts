// What happens when the service no longer accepts an account's token: a request answered 401 or 302,
// or the watcher's poll refused. Both roads sign the account out the same way.
import { loadPage } from "../../page/navigation";
import { keepOpenWork } from "../../page/open-work";
import { authLostEvent } from "../../page/page-events";
import { getAccountToken, getActiveAccountId, listAccounts, removeAccount } from "./accounts";
import { dropAccountCache } from "../cache/cache-store";
import { callDesktopHook } from "../desktop-hooks";
import { abortPendingRequests } from "../request/read-cancellation";
import { linkSessions } from "../request/request-core";
import { noteSessionsExpired } from "./session-expiry-note";
import { isSigningOutAll } from "./sign-out";

/** No account is left: the root shows the sign-in screen. */
export function announceNoAccountLeft(): void {
  callDesktopHook("clearAllUnread");
  window.dispatchEvent(new Event(authLostEvent));
}

/**
 * Who found the session gone. The service client's answers also cancel the reads still pending and
 * drop the account's cached mailbox; the watcher's report leaves both, since the page's own
 * requests have not been refused.
 */
export type SessionLossSource = "service" | "watcher";

/**
 * Signs out locally an account whose session ended (null: a request was made with no account
 * active). Several answers of one account may arrive together; only the first finds it stored and
 * acts, so a late refusal for an account already gone changes nothing more.
 */
export function handleSessionLost(accountId: string | null, source: SessionLossSource): void {
  // Signing out every account forgets them all in a moment; nothing is reloaded on the way.
  if (isSigningOutAll()) return;
  if (accountId === null) {
    if (source === "service") abortPendingRequests();
    announceNoAccountLeft();
    return;
  }
  if (!listAccounts().some((account) => account.accountId === accountId)) return;
  const wasActive = getActiveAccountId() === accountId;
  // What the user was writing belongs to the active account: it is put aside before anything of
  // that account is forgotten, and offered back when the account signs in again.
  if (wasActive) void keepOpenWork("session-ended");
  if (source === "service") {
    abortPendingRequests();
    dropAccountCache(accountId);
  }
  callDesktopHook("clearAccountUnread", accountId);
  const { loggedOut } = removeAccount(accountId);
  callDesktopHook("configureWatcher");
  if (loggedOut) {
    noteSessionsExpired();
    if (source === "service") announceNoAccountLeft();
    else window.dispatchEvent(new Event(authLostEvent));
    return;
  }
  // A fresh page starts the interface with the next active account.
  if (wasActive) loadPage("/inbox");
}

export const handleSessionExpired = (accountId: string | null): void => handleSessionLost(accountId, "service");

/**
 * Links the request core to the stored tokens and to this procedure; the entry calls it before the
 * first request. Sign-in and sign-out are built on the core, so the core cannot import them.
 */
export function connectSessions(): void {
  linkSessions({
    activeSession() {
      const accountId = getActiveAccountId();
      return { accountId, token: getAccountToken(accountId) };
    },
    sessionOf: (accountId) => ({ accountId, token: getAccountToken(accountId) }),
    sessionEnded: handleSessionExpired,
  });
}
