// The unread count of a folder tree's inbox, which is what the badge adds up.

interface FolderLike {
  role?: unknown;
  name?: unknown;
  displayName?: unknown;
  unreadCount?: unknown;
  children?: unknown;
}

const isInbox = (folder: FolderLike): boolean =>
  folder.role === "inbox" ||
  (typeof folder.name === "string" && folder.name.toUpperCase() === "INBOX") ||
  (typeof folder.displayName === "string" && folder.displayName.toLowerCase() === "inbox");

/** Depth first, each folder before its children. */
function findInbox(folders: unknown): FolderLike | null {
  if (!Array.isArray(folders)) return null;
  for (const folder of folders as unknown[]) {
    if (!folder || typeof folder !== "object") continue;
    const candidate = folder as FolderLike;
    if (isInbox(candidate)) return candidate;
    const nested = findInbox(candidate.children);
    if (nested) return nested;
  }
  return null;
}

export function inboxUnread(folders: unknown): number {
  const count = findInbox(folders)?.unreadCount;
  return typeof count === "number" && Number.isFinite(count) ? Math.max(0, Math.floor(count)) : 0;
}
