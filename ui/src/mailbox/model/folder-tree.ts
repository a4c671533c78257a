// Reading the folder tree: by name, by role, the inbox's count, and the unread shifts of actions.
import type { Folder, Label } from "../../service";
import { flattenFolders } from "../presentation";

export function folderByRole(tree: readonly Folder[], role: string, fallback: string): string {
  return flattenFolders(tree).find((folder) => folder.role === role)?.name ?? fallback;
}

export function findFolder(tree: readonly Folder[], name: string): Folder | undefined {
  return flattenFolders(tree).find((folder) => folder.name === name);
}

export function displayFolderName(name: string): string {
  if (!name) return "";
  if (name.toUpperCase() === "INBOX") return "Inbox";
  return name.charAt(0).toUpperCase() + name.slice(1);
}

export function labelIdFromFolder(name: string): number | null {
  return name.startsWith("__label_") ? Number(name.slice("__label_".length)) : null;
}

export function labelOfFolder(labels: readonly Label[], name: string): Label | undefined {
  const id = labelIdFromFolder(name);
  return id === null ? undefined : labels.find((label) => Number(label.id) === id);
}

const countOf = (folder: Folder | undefined): number => {
  const count = Number(folder?.unreadCount);
  return Number.isFinite(count) ? Math.max(0, count) : 0;
};

export const isInboxFolder = (folder: Folder): boolean =>
  folder.role === "inbox" || folder.name.toUpperCase() === "INBOX";

/** The unread count of the first folder of the tree that is the inbox. */
export function inboxUnread(tree: readonly Folder[]): number {
  return countOf(flattenFolders(tree).find(isInboxFolder));
}

export function unreadOfFolder(tree: readonly Folder[], name: string): number {
  return countOf(findFolder(tree, name));
}

/** The tree with every folder of that name, at any depth, shifted by delta (never below 0). */
export function shiftFolderUnread(tree: readonly Folder[], name: string, delta: number): Folder[] {
  return tree.map((folder) => {
    const children = folder.children ? shiftFolderUnread(folder.children, name, delta) : folder.children;
    const shifted = folder.name === name ? { unreadCount: Math.max(0, countOf(folder) + delta) } : {};
    return { ...folder, ...shifted, ...(children ? { children } : {}) };
  });
}

const sentNames = new Set(["sent", "sent mail", "sent items", "sent messages"]);

export function isDraftsFolder(tree: readonly Folder[], name: string): boolean {
  return findFolder(tree, name)?.role === "drafts" || name.toLowerCase() === "drafts";
}

export function isSentFolder(tree: readonly Folder[], name: string): boolean {
  return findFolder(tree, name)?.role === "sent" || sentNames.has(name.toLowerCase());
}
