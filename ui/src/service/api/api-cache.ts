// The methods of `api` that only read or change the local mailbox cache.
import { listAccountSummaries } from "../cache/account-summaries";
import { cacheList, clearLists, getCachedBody, invalidateList, invalidateLists } from "../cache/cache-mail";
import { cacheUser } from "../cache/cache-profile";
import { cacheRecordFor } from "../cache/cache-store";
import type { MailCacheRecord } from "../cache/cache-record";
import type { MessageListAnswer } from "../records";

export type HydratedCache = Pick<
  MailCacheRecord,
  "user" | "folders" | "labels" | "signatures" | "preferences" | "quota" | "lists"
>;

export const cacheEndpoints = {
  /** What the mail view can show at once for the active account; null when nothing is cached. */
  hydratePersistentCache(): HydratedCache | null {
    const record = cacheRecordFor();
    if (!record) return null;
    const { user, folders, labels, signatures, preferences, quota, lists } = record;
    const holdsSomething =
      user !== null ||
      folders.length > 0 ||
      labels.length > 0 ||
      signatures.length > 0 ||
      preferences !== null ||
      quota !== null ||
      Object.keys(lists).length > 0;
    return holdsSomething ? { user, folders, labels, signatures, preferences, quota, lists } : null;
  },

  peekWebmailAccounts: () => listAccountSummaries(),
  persistUser: (user: unknown) => cacheUser(user),
  persistListCache: (folder: string, filter: string, page: MessageListAnswer) => cacheList(folder, filter, page),
  invalidateCachedLists: (folder: string) => invalidateLists(folder),
  invalidateCachedList: (folder: string, filter: string) => invalidateList(folder, filter),
  clearCachedLists: () => clearLists(),
  peekCachedMessage: (uid: number | string, folder: string) => getCachedBody(uid, folder),
};
