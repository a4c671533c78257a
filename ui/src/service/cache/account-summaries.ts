// The account rail's view of every signed-in account, from the accounts and their cached mailboxes.
import { getActiveAccountId, listAccounts } from "../accounts/accounts";
import { accountKeyOf, loadCacheRecord } from "./cache-store";

export interface AccountSummary {
  email: string;
  accountId: string;
  active: boolean;
  photo: string;
  name: string;
  unreadCount: number;
}

const isInbox = (folder: { role?: unknown; name?: unknown }): boolean =>
  folder.role === "inbox" || (typeof folder.name === "string" && folder.name.toUpperCase() === "INBOX");

function unreadOf(folder: { unreadCount?: unknown }): number {
  const count = Number(folder.unreadCount);
  return Number.isFinite(count) ? Math.max(0, count) : 0;
}

/** The inbox's unread count: the first inbox at a level counts even at 0; nested ones only above 0. */
export function cachedInboxUnread(folders: unknown): number {
  if (!Array.isArray(folders)) return 0;
  for (const folder of folders as { role?: unknown; name?: unknown; unreadCount?: unknown; children?: unknown }[]) {
    if (!folder || typeof folder !== "object") continue;
    if (isInbox(folder)) return unreadOf(folder);
    const nested = cachedInboxUnread(folder.children);
    if (nested > 0) return nested;
  }
  return 0;
}

export function listAccountSummaries(): AccountSummary[] {
  const activeId = getActiveAccountId();
  return listAccounts().map((account) => {
    const record = loadCacheRecord(accountKeyOf(account));
    const user = record?.user;
    return {
      email: account.email,
      accountId: account.accountId,
      active: account.accountId === activeId,
      photo: typeof user?.photo === "string" ? user.photo : "",
      name: (typeof user?.name === "string" && user.name) || account.displayName || "",
      unreadCount: cachedInboxUnread(record?.folders),
    };
  });
}
