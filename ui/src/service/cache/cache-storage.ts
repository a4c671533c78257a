// The mailbox cache's entries in local storage: one JSON text per account key. The lengths of the
// stored texts are remembered so the cache can keep all accounts together inside its budget.

export const cacheStoragePrefix = "orvanta.desktop.mailcache.v1:";

export const cacheRecordKey = (accountKey: string): string => `${cacheStoragePrefix}${accountKey}`;

// Account key -> length of its stored text; filled from storage on first use.
let storedLengths: Map<string, number> | null = null;

function storedCacheKeys(): string[] {
  const keys: string[] = [];
  for (let index = 0; index < localStorage.length; index += 1) {
    const key = localStorage.key(index);
    if (key?.startsWith(cacheStoragePrefix)) keys.push(key);
  }
  return keys;
}

/** Account key -> length of the text stored for it, for every stored record. */
export function storedRecordLengths(): ReadonlyMap<string, number> {
  if (storedLengths) return storedLengths;
  const lengths = new Map<string, number>();
  try {
    for (const key of storedCacheKeys()) {
      lengths.set(key.slice(cacheStoragePrefix.length), localStorage.getItem(key)?.length ?? 0);
    }
  } catch {
    // Storage that cannot be read holds nothing this page can count on.
  }
  storedLengths = lengths;
  return lengths;
}

/** The stored text of a record, or null when absent or when storage cannot be read. */
export function readStoredRecord(accountKey: string): string | null {
  try {
    return localStorage.getItem(cacheRecordKey(accountKey));
  } catch {
    return null;
  }
}

/** Stores a record's text; a refusal (storage full) reaches the caller. */
export function writeStoredRecord(accountKey: string, text: string): void {
  const lengths = storedRecordLengths() as Map<string, number>;
  localStorage.setItem(cacheRecordKey(accountKey), text);
  lengths.set(accountKey, text.length);
}

/** Deletes one stored record; a storage failure is ignored. */
export function deleteStoredRecord(accountKey: string): void {
  storedLengths?.delete(accountKey);
  try {
    localStorage.removeItem(cacheRecordKey(accountKey));
  } catch {
    // Nothing more can be done about a storage that refuses a removal.
  }
}

/** Deletes every stored record; a storage failure ends the deletion silently. */
export function deleteAllStoredRecords(): void {
  storedLengths = null;
  try {
    // Collected first: removing while walking the keys would skip entries.
    for (const key of storedCacheKeys()) localStorage.removeItem(key);
  } catch {
    // As above: what could not be removed stays.
  }
}
