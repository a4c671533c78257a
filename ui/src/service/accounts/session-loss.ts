// What happens when the service no longer accepts an account's token (401 or 302).
import { loadPage } from "../../page/navigation";
import { authLostEvent, sessionEndingEvent } from "../../page/page-events";
import { getAccountToken, getActiveAccountId, listAccounts, removeAccount } from "./accounts";
import { dropAccountCache } from "../cache/cache-store";
import { callDesktopHook } from "../desktop-hooks";
import { abortPendingRequests } from "../request/read-cancellation";
import { linkSessions } from "../request/request-core";

/** No account is left: the root shows the sign-in screen. */
export function announceNoAccountLeft(): void {
  callDesktopHook("clearAllUnread");
  window.dispatchEvent(new Event(authLostEvent));
}

/**
 * Signs out locally the account whose token a failed request carried (null: no account was active).
 * Several answers of one account may arrive together; only the first finds it stored and acts.
 */
export function handleSessionExpired(accountId: string | null): void {
  window.dispatchEvent(new Event(sessionEndingEvent));
  abortPendingRequests();
  if (accountId !== null) {
    if (!listAccounts().some((account) => account.accountId === accountId)) return;
    dropAccountCache(accountId);
    callDesktopHook("clearAccountUnread", accountId);
    const wasActive = getActiveAccountId() === accountId;
    const { loggedOut } = removeAccount(accountId);
    callDesktopHook("configureWatcher");
    if (!loggedOut) {
      // A fresh page starts the interface with the next active account.
      if (wasActive) loadPage("/inbox");
      return;
    }
  }
  announceNoAccountLeft();
}

// The request core reaches the stored tokens and this procedure only through this link, registered
// as soon as the accounts load: sign-in and sign-out are built on the core, so it cannot import them.
linkSessions({
  activeSession() {
    const accountId = getActiveAccountId();
    return { accountId, token: getAccountToken(accountId) };
  },
  sessionEnded: handleSessionExpired,
});
