// The in-memory cache of list pages, written through to the persistent mailbox cache.
import type { MessageListPage } from "../../service";
import type { MailboxContext } from "./context";
import type { ListFilter } from "./types";

const filters: readonly ListFilter[] = ["all", "unread"];

export const listCacheKey = (folder: string, filter: string): string => `${folder}\u0000${filter}`;

export const otherFilter = (filter: ListFilter): ListFilter => (filter === "all" ? "unread" : "all");

export function cachedPage(ctx: MailboxContext, folder: string, filter: string): MessageListPage | undefined {
  return ctx.rt.listCache.get(listCacheKey(folder, filter));
}

export function writeListCache(ctx: MailboxContext, folder: string, filter: string, page: MessageListPage): void {
  ctx.rt.listCache.set(listCacheKey(folder, filter), page);
  const { messages, totalPages, total, unreadCount } = page;
  ctx.deps.api.persistListCache(folder, filter, { messages, totalPages, total, unreadCount });
}

export function dropListEntry(ctx: MailboxContext, folder: string, filter: ListFilter): void {
  ctx.rt.listCache.delete(listCacheKey(folder, filter));
  ctx.deps.api.invalidateCachedList(folder, filter);
}

export function invalidateFolder(ctx: MailboxContext, folder: string): void {
  if (!folder) return;
  for (const filter of filters) ctx.rt.listCache.delete(listCacheKey(folder, filter));
  ctx.deps.api.invalidateCachedLists(folder);
}

export function migrateListCache(ctx: MailboxContext, from: string, to: string): void {
  if (!from || !to || from === to) return;
  let moved = false;
  for (const filter of filters) {
    const entry = cachedPage(ctx, from, filter);
    if (!entry || cachedPage(ctx, to, filter)) continue;
    ctx.rt.listCache.delete(listCacheKey(from, filter));
    writeListCache(ctx, to, filter, entry);
    moved = true;
  }
  if (moved) ctx.deps.api.invalidateCachedLists(from);
}

/** The shown part of a cached page. */
export const shownFromPage = (page: MessageListPage) => ({
  messages: page.messages,
  totalPages: page.totalPages,
  total: page.total,
  unreadCount: page.unreadCount ?? 0,
});
