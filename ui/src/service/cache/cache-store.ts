// The cached mailboxes in memory, and their write-back to local storage when the page is idle.
// Records are written only for accounts that are still signed in, and all of them together stay
// inside a budget well below the origin's storage quota.
import { getActiveAccount, listAccounts } from "../accounts/accounts";
import { emptyCacheRecord, maxCacheChars, readCacheRecord, type MailCacheRecord } from "./cache-record";
import {
  deleteAllStoredRecords,
  deleteStoredRecord,
  readStoredRecord,
  storedRecordLengths,
  writeStoredRecord,
} from "./cache-storage";
import { trimCacheRecord } from "./cache-trim";

/**
 * Characters all stored records may take together. The web view holds about 5.2 million characters
 * per origin for every key, so this leaves the accounts, tokens and settings ample room.
 */
export const cacheBudgetChars = 3_000_000;

const flushIdleTimeoutMs = 2000;
const flushTimerMs = 400;

const records = new Map<string, MailCacheRecord>();
const dirty = new Set<string>();
// Cancels the scheduled write-back; null when none is scheduled.
let cancelScheduledFlush: (() => void) | null = null;

/** The key of the account's record: its id, or its e-mail when the id is empty. */
export const accountKeyOf = (account: { accountId?: unknown; email?: unknown }): string =>
  (typeof account.accountId === "string" && account.accountId) ||
  (typeof account.email === "string" ? account.email : "");

/** The keys of every signed-in account; null when the accounts cannot be read. */
function signedInKeys(): Set<string> | null {
  try {
    return new Set(listAccounts().map(accountKeyOf).filter(Boolean));
  } catch {
    return null;
  }
}

export function activeCacheKey(): string | null {
  try {
    const account = getActiveAccount();
    return account ? accountKeyOf(account) || null : null;
  } catch {
    return null;
  }
}

/** The record of an account key, read from storage the first time; null for an empty key. */
export function loadCacheRecord(accountKey: string | null | undefined): MailCacheRecord | null {
  if (!accountKey) return null;
  let record = records.get(accountKey);
  if (!record) {
    record = readCacheRecord(readStoredRecord(accountKey));
    records.set(accountKey, record);
  }
  return record;
}

/** The record of the given key, else of the active account; null with neither. */
export function cacheRecordFor(accountKey?: string | null): MailCacheRecord | null {
  return loadCacheRecord(accountKey || activeCacheKey());
}

function scheduleFlush(): void {
  if (cancelScheduledFlush) return;
  const run = () => {
    cancelScheduledFlush = null;
    flushCache();
  };
  if (typeof window.requestIdleCallback === "function") {
    const handle = window.requestIdleCallback(run, { timeout: flushIdleTimeoutMs });
    cancelScheduledFlush = () => window.cancelIdleCallback?.(handle);
  } else {
    const handle = setTimeout(run, flushTimerMs);
    cancelScheduledFlush = () => clearTimeout(handle);
  }
}

/** Nothing is left to write: a scheduled write-back would only find an empty dirty set. */
function unscheduleFlush(): void {
  cancelScheduledFlush?.();
  cancelScheduledFlush = null;
}

/**
 * Applies a change to an account's record (the active account's by default) and schedules its
 * write-back. An account that is no longer signed in gets nothing: a late answer after sign-out or
 * removal must not bring its mail back.
 */
export function updateCache(change: (record: MailCacheRecord) => void, accountKey?: string | null): void {
  const key = accountKey || activeCacheKey();
  if (!key || !signedInKeys()?.has(key)) return;
  const record = loadCacheRecord(key) ?? emptyCacheRecord();
  change(record);
  record.updatedAt = Date.now();
  dirty.add(key);
  scheduleFlush();
}

/** The length limit of one record while `accounts` accounts share the budget. */
export const recordLengthLimit = (accounts: number): number =>
  Math.min(maxCacheChars, Math.floor(cacheBudgetChars / Math.max(1, accounts)));

function writeRecord(key: string, record: MailCacheRecord, limit: number): void {
  let text = JSON.stringify(record);
  if (text.length > limit) {
    trimCacheRecord(record, text.length, limit);
    text = JSON.stringify(record);
  }
  try {
    writeStoredRecord(key, text);
    return;
  } catch {
    record.bodies = {};
  }
  try {
    writeStoredRecord(key, JSON.stringify(record));
  } catch {
    // The stored version is older than what this page has seen (bodies and lists it dropped since):
    // better no record at the next start than that one.
    deleteStoredRecord(key);
  }
}

/** Over budget: records of accounts no longer signed in go, then every record over its share is trimmed. */
function keepWithinBudget(signedIn: Set<string>, limit: number): void {
  const total = () => [...storedRecordLengths().values()].reduce((sum, length) => sum + length, 0);
  if (total() <= cacheBudgetChars) return;
  for (const key of [...storedRecordLengths().keys()]) {
    if (!signedIn.has(key)) deleteStoredRecord(key);
  }
  for (const [key, length] of [...storedRecordLengths()]) {
    const record = length > limit ? loadCacheRecord(key) : null;
    if (record) writeRecord(key, record, limit);
  }
}

/** Writes every changed record still in memory. */
export function flushCache(): void {
  unscheduleFlush();
  if (dirty.size === 0) return;
  const keys = [...dirty];
  dirty.clear();
  const signedIn = signedInKeys();
  if (!signedIn) return;
  const limit = recordLengthLimit(signedIn.size);
  for (const key of keys) {
    const record = records.get(key);
    if (record && signedIn.has(key)) writeRecord(key, record, limit);
  }
  keepWithinBudget(signedIn, limit);
}

/** Forgets an account's record (the active account's by default) in memory and storage. */
export function dropAccountCache(accountKey?: string | null): void {
  const key = accountKey || activeCacheKey();
  if (!key) return;
  records.delete(key);
  dirty.delete(key);
  deleteStoredRecord(key);
}

export function dropAllCaches(): void {
  records.clear();
  dirty.clear();
  unscheduleFlush();
  deleteAllStoredRecords();
}

function installFlushListeners(): void {
  if (typeof window === "undefined") return;
  window.addEventListener("pagehide", flushCache);
  window.addEventListener("beforeunload", flushCache);
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "hidden") flushCache();
  });
}

// Once, when the interface loads this module at start-up.
installFlushListeners();
