// The bounds of one cached mailbox: how many list pages and bodies it keeps, and what goes first
// when its text grows past its length limit.
import { maxCacheChars, maxCachedBodies, maxCachedLists, type CachedBody, type MailCacheRecord } from "./cache-record";

/** Lists kept by the length trim, however long they are. */
const minKeptLists = 8;

const savedAtOf = (body: CachedBody | undefined): number => (typeof body?.savedAt === "number" ? body.savedAt : 0);

/** Body keys oldest first; equal times keep their stored order (the sort is stable). */
function bodyKeysOldestFirst(record: MailCacheRecord): string[] {
  return Object.keys(record.bodies).sort((a, b) => savedAtOf(record.bodies[a]) - savedAtOf(record.bodies[b]));
}

/** Drops the lists first stored until at most 48 remain. */
export function trimLists(record: MailCacheRecord): void {
  const keys = Object.keys(record.lists);
  for (const key of keys.slice(0, Math.max(0, keys.length - maxCachedLists))) delete record.lists[key];
}

/** Drops the oldest bodies until at most 40 remain. */
export function trimBodies(record: MailCacheRecord): void {
  const keys = bodyKeysOldestFirst(record);
  for (const key of keys.slice(0, Math.max(0, keys.length - maxCachedBodies))) delete record.bodies[key];
}

/**
 * Shrinks a record whose JSON text has `length` characters towards `limit`: oldest bodies first,
 * then the lists first stored (at least eight stay), then the user's photo. The lengths subtracted
 * leave out keys and separators, so the estimate stays a little above the true length.
 */
export function trimCacheRecord(record: MailCacheRecord, length: number, limit = maxCacheChars): void {
  let estimate = length;
  for (const key of bodyKeysOldestFirst(record)) {
    if (estimate <= limit) break;
    estimate -= JSON.stringify(record.bodies[key]).length;
    delete record.bodies[key];
  }
  const listKeys = Object.keys(record.lists);
  let remaining = listKeys.length;
  for (const key of listKeys) {
    if (estimate <= limit || remaining <= minKeptLists) break;
    estimate -= JSON.stringify(record.lists[key]).length;
    delete record.lists[key];
    remaining -= 1;
  }
  if (estimate > limit && record.user?.photo) record.user = { ...record.user, photo: "" };
}
