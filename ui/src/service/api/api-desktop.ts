// What the desktop integration reads and writes of the signed-in accounts and their cached
// mailboxes, by account id (the watcher reports on every account, not only the active one).
import { getActiveAccountId, listAccounts, listSessions, setActiveAccount } from "../accounts/accounts";
import type { Account, AccountSession } from "../accounts/account-types";
import { handleSessionLost } from "../accounts/session-loss";
import { cacheBody, cacheFolders, cacheList, getCachedFolders } from "../cache/cache-mail";
import type { Folder, MessageDetail, MessageListAnswer } from "../records";

export const desktopEndpoints = {
  /** Every signed-in account, in the stored order. */
  listSignedInAccounts: (): Account[] => listAccounts(),
  /** The accounts that have a token, with it, in the stored order. */
  listSignedInSessions: (): AccountSession[] => listSessions(),
  activeAccountId: (): string | null => getActiveAccountId(),
  /** False when the account is not signed in or has no token; nothing changes then. */
  makeAccountActive: (accountId: string): boolean => setActiveAccount(accountId),
  /** The watcher found the account's session ended: signed out as any lost session, its cached mailbox kept. */
  signOutLostSession: (accountId: string): void => handleSessionLost(accountId, "watcher"),
  peekAccountFolders: (accountId: string): Folder[] | null => getCachedFolders(accountId),
  storeAccountFolders: (accountId: string, folders: readonly unknown[]): void => cacheFolders(folders, accountId),
  storeAccountList: (accountId: string, folder: string, filter: string, page: MessageListAnswer): void =>
    cacheList(folder, filter, page, accountId),
  storeAccountBody: (accountId: string, folder: string, uid: number | string, message: MessageDetail): void =>
    cacheBody(folder, uid, message, accountId),
};
