// The mail parts of the cached mailbox: folders, labels, first pages of lists and message bodies.
import { bodyKey, labelFolderName, listKey, type MailCacheRecord } from "./cache-record";
import { cacheRecordFor, updateCache } from "./cache-store";
import { trimBodies, trimLists } from "./cache-trim";
import type { Folder, Label, MessageDetail, MessageListAnswer } from "../records";

const sameId = (a: unknown, b: unknown): boolean => String(a) === String(b);

export function cacheFolders(folders: unknown, accountKey?: string | null): void {
  if (!Array.isArray(folders)) return;
  updateCache((record) => {
    record.folders = folders as Folder[];
  }, accountKey);
}

export function getCachedFolders(accountKey?: string | null): Folder[] | null {
  const folders = cacheRecordFor(accountKey)?.folders;
  return Array.isArray(folders) && folders.length > 0 ? folders : null;
}

/** Removes a label's two list pages and every body cached under its label folder. */
export function dropLabelData(record: MailCacheRecord, labelId: number | string): void {
  const folder = labelFolderName(labelId);
  delete record.lists[listKey(folder, "all")];
  delete record.lists[listKey(folder, "unread")];
  for (const key of Object.keys(record.bodies)) {
    if (key.startsWith(`${folder}\u0000`)) delete record.bodies[key];
  }
}

export function cacheLabels(labels: unknown, accountKey?: string | null): void {
  if (!Array.isArray(labels)) return;
  updateCache((record) => {
    const kept = new Set(labels.map((label: Label) => String(label?.id)));
    for (const previous of record.labels) {
      if (!kept.has(String(previous?.id))) dropLabelData(record, previous.id);
    }
    record.labels = labels as Label[];
  }, accountKey);
}

export function upsertCachedLabel(label: Label): void {
  if (label?.id === undefined || label.id === null || label.id === "") return;
  updateCache((record) => {
    const index = record.labels.findIndex((cached) => sameId(cached.id, label.id));
    if (index < 0) record.labels = [...record.labels, label];
    else record.labels = record.labels.map((cached, at) => (at === index ? { ...cached, ...label } : cached));
  });
}

export function removeCachedLabel(labelId: number | string): void {
  updateCache((record) => {
    record.labels = record.labels.filter((label) => !sameId(label.id, labelId));
    dropLabelData(record, labelId);
  });
}

const countOr = (value: unknown, fallback: number): number => (typeof value === "number" ? value : fallback);

/** Keeps a first page of a list; with more than 48 lists the ones stored first go. */
export function cacheList(folder: string, filter: string, page: MessageListAnswer, accountKey?: string | null): void {
  if (!folder || !page || !Array.isArray(page.messages)) return;
  const messages = page.messages;
  updateCache((record) => {
    record.lists[listKey(folder, filter)] = {
      messages,
      totalPages: countOr(page.totalPages, 1),
      total: countOr(page.total, messages.length),
      unreadCount: countOr(page.unreadCount, 0),
    };
    trimLists(record);
  }, accountKey);
}

export function invalidateLists(folder: string, accountKey?: string | null): void {
  updateCache((record) => {
    delete record.lists[listKey(folder, "all")];
    delete record.lists[listKey(folder, "unread")];
  }, accountKey);
}

export function invalidateList(folder: string, filter: string): void {
  updateCache((record) => {
    delete record.lists[listKey(folder, filter)];
  });
}

export function clearLists(): void {
  updateCache((record) => {
    record.lists = {};
  });
}

const hasUid = (uid: unknown): boolean => uid !== undefined && uid !== null && uid !== "";

/** Keeps an opened message; a failed read (a truthy `error`) is never kept. */
export function cacheBody(
  folder: string,
  uid: number | string,
  message: MessageDetail,
  accountKey?: string | null,
): void {
  if (!folder || !hasUid(uid) || !message || message.error) return;
  updateCache((record) => {
    record.bodies[bodyKey(folder, uid)] = { savedAt: Date.now(), message };
    trimBodies(record);
  }, accountKey);
}

export function getCachedBody(uid: number | string, folder: string): MessageDetail | null {
  return cacheRecordFor()?.bodies[bodyKey(folder, uid)]?.message ?? null;
}

export function dropBodies(folder: string, uids: readonly (number | string)[]): void {
  if (uids.length === 0) return;
  updateCache((record) => {
    for (const uid of uids) delete record.bodies[bodyKey(folder, uid)];
  });
}
