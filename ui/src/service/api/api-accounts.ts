// The accounts signed in on this device, as `api` offers them to the account rail, and the two
// requests that open a session, as the sign-in screen asks for them.
import { listAccountSummaries, type AccountSummary } from "../cache/account-summaries";
import {
  findAccountByEmail,
  getAccountToken,
  getActiveAccountId,
  removeAccount,
  removeAccountByEmail,
  setActiveAccountByEmail,
} from "../accounts/accounts";
import { dropAccountCache, dropAllCaches } from "../cache/cache-store";
import { callDesktopHook } from "../desktop-hooks";
import { abortPendingRequests } from "../request/read-cancellation";
import { announceNoAccountLeft } from "../accounts/session-loss";
import { signOut } from "../accounts/sign-out";
import { signIn, verifyTwoFactor } from "../accounts/sign-in";

export interface AccountsView {
  accounts: AccountSummary[];
  /** A fixed placeholder; it is no credential and nothing reads it. */
  csrfToken: string;
}

export interface AccountRemovalResult {
  success: true;
  loggedOut: boolean;
  activeEmail: string | null;
}

export const accountEndpoints = {
  signIn,
  verifyTwoFactor,

  getWebmailAccounts: (): AccountsView => ({ accounts: listAccountSummaries(), csrfToken: "local-account" }),

  /** Cancels pending reads whatever happens, then makes the account with that address active. */
  switchWebmailAccountLocal(email: string): boolean {
    abortPendingRequests();
    return setActiveAccountByEmail(email);
  },

  removeWebmailAccount(email: string): AccountRemovalResult {
    const account = findAccountByEmail(email);
    let removal;
    let token: string | null = null;
    if (account) {
      token = getAccountToken(account.accountId);
      // Pending reads are the active account's: cancelled only when it is the one going, whose mail
      // they would otherwise bring back; another account's removal leaves the shown mail loading.
      if (account.accountId === getActiveAccountId()) abortPendingRequests();
      dropAccountCache(account.accountId);
      callDesktopHook("clearAccountUnread", account.accountId);
      removal = removeAccount(account.accountId);
    } else {
      removal = removeAccountByEmail(email);
    }
    if (token) void signOut(token);
    callDesktopHook("configureWatcher");
    if (removal.loggedOut) {
      dropAllCaches();
      announceNoAccountLeft();
    } else {
      callDesktopHook("refreshBadgesFromCaches");
    }
    return { success: true, ...removal };
  },
};
