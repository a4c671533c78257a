// Unread holds: after the view lowers a folder's unread count, answers already on their way may not
// raise it again for a while.
import type { Folder } from "../../service";
import type { UnreadHold } from "./types";

export const unreadHoldMs = 8000;

export type Holds = Map<string, UnreadHold>;

export function setHold(holds: Holds, folder: string, count: number, now: number): void {
  holds.set(folder, { max: Math.max(0, count), until: now + unreadHoldMs });
}

export function getHold(holds: Holds, folder: string, now: number): UnreadHold | undefined {
  const hold = holds.get(folder);
  if (hold && now > hold.until) {
    holds.delete(folder);
    return undefined;
  }
  return hold;
}

export function clampToHold(holds: Holds, folder: string, count: number, now: number): number {
  const hold = getHold(holds, folder, now);
  return hold ? Math.min(count, hold.max) : count;
}

/** The tree with held folders clamped; a hold the service has caught up with, or an old one, ends. */
export function applyHolds(tree: Folder[], holds: Holds, now: number): Folder[] {
  if (holds.size === 0) return tree;
  const visit = (level: Folder[]): Folder[] =>
    level.map((folder) => {
      const children = folder.children ? visit(folder.children) : folder.children;
      const kept = children === folder.children ? folder : { ...folder, children };
      const hold = holds.get(folder.name);
      if (!hold) return kept;
      const count = Number(folder.unreadCount);
      const serviceCount = Number.isFinite(count) ? Math.max(0, count) : 0;
      if (now > hold.until || serviceCount <= hold.max) {
        holds.delete(folder.name);
        return kept;
      }
      return { ...kept, unreadCount: hold.max };
    });
  return visit(tree);
}
