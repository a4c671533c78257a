// The mailbox cache's entries in local storage: one JSON text per account key. The lengths of the
// stored texts are remembered so the cache can keep all accounts together inside its budget.

export const cacheStoragePrefix = "orvanta.desktop.mailcache.v1:";

export const cacheRecordKey = (accountKey: string): string => `${cacheStoragePrefix}${accountKey}`;

// Account key -> length of its stored text. Every read and write notes the length of the text it
// saw, so a record read at start is not read a second time only to be measured.
const knownLengths = new Map<string, number>();
// Whether every stored key has a length above: the other keys are measured on the first count.
let allMeasured = false;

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
  if (allMeasured) return knownLengths;
  try {
    for (const key of storedCacheKeys()) {
      const accountKey = key.slice(cacheStoragePrefix.length);
      if (!knownLengths.has(accountKey)) knownLengths.set(accountKey, localStorage.getItem(key)?.length ?? 0);
    }
  } catch {
    // Storage that cannot be read holds nothing this page can count on.
  }
  allMeasured = true;
  return knownLengths;
}

/** The stored text of a record, or null when absent or when storage cannot be read. */
export function readStoredRecord(accountKey: string): string | null {
  let text: string | null;
  try {
    text = localStorage.getItem(cacheRecordKey(accountKey));
  } catch {
    return null;
  }
  if (text === null) knownLengths.delete(accountKey);
  else knownLengths.set(accountKey, text.length);
  return text;
}

/** Stores a record's text; a refusal (storage full) reaches the caller. */
export function writeStoredRecord(accountKey: string, text: string): void {
  // The others are measured before this one changes, so each stored text is counted once.
  storedRecordLengths();
  localStorage.setItem(cacheRecordKey(accountKey), text);
  knownLengths.set(accountKey, text.length);
}

/** Deletes one stored record; a storage failure is ignored. */
export function deleteStoredRecord(accountKey: string): void {
  knownLengths.delete(accountKey);
  try {
    localStorage.removeItem(cacheRecordKey(accountKey));
  } catch {
    // Nothing more can be done about a storage that refuses a removal.
  }
}

/** Deletes every stored record; a storage failure ends the deletion silently. */
export function deleteAllStoredRecords(): void {
  knownLengths.clear();
  allMeasured = false;
  try {
    // Collected first: removing while walking the keys would skip entries.
    for (const key of storedCacheKeys()) localStorage.removeItem(key);
  } catch {
    // As above: what could not be removed stays.
  }
}
