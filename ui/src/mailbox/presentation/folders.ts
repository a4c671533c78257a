// The folders every mailbox shows, the system roles in sidebar order, and how a folder is named.
import { translate } from "../../i18n";
import type { Folder } from "../../service";

/** The name of the starred-messages view; it has no folder on the service. */
export const favoritesFolderName = "__favorites";

/** The six folders shown before the service answers, in sidebar order (fresh copies each time).
 * Favorites counts no messages of its own: its count is null. */
export function defaultFolders(): Folder[] {
  return [
    { name: "INBOX", displayName: "Inbox", role: "inbox", messageCount: 0, unreadCount: 0, children: [] },
    {
      name: favoritesFolderName,
      displayName: "Favorites",
      role: "favorites",
      messageCount: null,
      unreadCount: 0,
      children: [],
    },
    { name: "Junk", displayName: "Spam", role: "junk", messageCount: 0, unreadCount: 0, children: [] },
    { name: "Sent", displayName: "Sent", role: "sent", messageCount: 0, unreadCount: 0, children: [] },
    { name: "Drafts", displayName: "Drafts", role: "drafts", messageCount: 0, unreadCount: 0, children: [] },
    { name: "Trash", displayName: "Trash", role: "trash", messageCount: 0, unreadCount: 0, children: [] },
  ];
}

const defaultRoles: readonly string[] = ["inbox", "favorites", "junk", "sent", "drafts", "trash"];

/** The system folders' roles in sidebar order; "spam" is not among them (such a folder is custom). */
export const systemFolderRoles: readonly string[] = [...defaultRoles, "archive"];

/** The English name of each role, the key of its translation. */
export const folderRoleLabels: Readonly<Record<string, string>> = {
  inbox: "Inbox",
  sent: "Sent",
  drafts: "Drafts",
  trash: "Trash",
  junk: "Junk",
  spam: "Spam",
  archive: "Archive",
  favorites: "Favorites",
};

/** Folder names shown translated whatever their case. */
export const wellKnownFolderNames: readonly string[] = [
  "Inbox",
  "Sent",
  "Drafts",
  "Trash",
  "Junk",
  "Spam",
  "Favorites",
  "Archive",
];

const roleOf = (folder: Folder): string | null => (typeof folder.role === "string" && folder.role ? folder.role : null);

/** The first top-level folder of each role; folders without a role are skipped. */
export function firstFolderByRole(folders: readonly Folder[]): Map<string, Folder> {
  const byRole = new Map<string, Folder>();
  for (const folder of folders) {
    const role = roleOf(folder);
    if (role !== null && !byRole.has(role)) byRole.set(role, folder);
  }
  return byRole;
}

/**
 * The service's tree with the six default folders first: each default role takes the service's
 * first folder of that role as it is (Favorites always stays ours, with the service's unread count),
 * every folder of another role or none follows in service order, later duplicates of a default role
 * are dropped. Anything that is not a list counts as an empty one.
 */
export function withDefaultFolders(tree: unknown): Folder[] {
  const service = Array.isArray(tree)
    ? (tree as Folder[]).filter((folder) => folder && typeof folder === "object")
    : [];
  const byRole = firstFolderByRole(service);
  const merged = defaultFolders().map((fallback) => {
    const found = byRole.get(fallback.role as string);
    if (fallback.role === "favorites") {
      const unread = Number(found?.unreadCount);
      return { ...fallback, unreadCount: found && Number.isFinite(unread) ? unread : 0 };
    }
    return found ?? fallback;
  });
  const rest = service.filter((folder) => {
    const role = roleOf(folder);
    return role === null || !defaultRoles.includes(role);
  });
  return [...merged, ...rest];
}

/** The well-known English name a folder name stands for ("INBOX", "sent" …), or null. */
export function canonicalFolderName(name: string | null | undefined): string | null {
  if (!name) return null;
  if (name.toUpperCase() === "INBOX") return "Inbox";
  const lower = name.toLowerCase();
  return wellKnownFolderNames.find((known) => known.toLowerCase() === lower) ?? null;
}

const shownName = (text: string): string => {
  const known = canonicalFolderName(text);
  return known === null ? text : translate(known);
};

/** The text a folder or folder name is shown under, in the interface language; a role wins over names. */
export function folderLabel(folder: Folder | string | null | undefined): string {
  if (!folder) return "";
  if (typeof folder === "string") return shownName(folder);
  const role = roleOf(folder);
  if (role !== null && Object.hasOwn(folderRoleLabels, role)) return translate(folderRoleLabels[role]!);
  return shownName(folder.displayName || folder.name || "");
}

/** Each folder followed by all its descendants, depth first, in the given order. */
export function flattenFolders(folders: readonly Folder[]): Folder[] {
  return folders.flatMap((folder) => [
    folder,
    ...flattenFolders(Array.isArray(folder.children) ? folder.children : []),
  ]);
}
