// Writes that must not fail because the mailbox cache filled the origin's storage quota.
import { deleteAllStoredRecords } from "./cache-storage";

/** True for the engines' "storage full" refusals. */
export function isQuotaError(failure: unknown): boolean {
  if (typeof failure !== "object" || failure === null) return false;
  const { name, code } = failure as { name?: unknown; code?: unknown };
  return name === "QuotaExceededError" || name === "NS_ERROR_DOM_QUOTA_REACHED" || code === 22;
}

/**
 * `localStorage.setItem`, but when storage is full the cached mailboxes (which can be fetched again)
 * are deleted and the write is made once more. Any other failure, and a second refusal, reach the caller.
 */
export function setItemMakingRoom(key: string, value: string): void {
  try {
    localStorage.setItem(key, value);
  } catch (failure) {
    if (!isQuotaError(failure)) throw failure;
    deleteAllStoredRecords();
    localStorage.setItem(key, value);
  }
}
