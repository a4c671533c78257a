// Keeping the shown folder, the tree and the accounts current: the throttled tick, the new-mail
// check, the manual refresh, and the optimistic unread shifts of the tree.
import type { MailboxContext } from "../model/context";
import { logFailure } from "../model/context";
import { shiftFolderUnread, unreadOfFolder } from "../model/folder-tree";
import { clampToHold, setHold } from "../model/holds";
import { peekAccounts } from "../model/initial";
import { keptPatch } from "../model/kept-answers";
import { cachedPage, writeListCache } from "../model/list-cache";
import { rowsNotIn } from "../model/rows";
import { loadFolders, loadList } from "./loading";

export const refreshThrottleMs = 5000;

export function refreshTick(ctx: MailboxContext, { force = false }: { force?: boolean } = {}): void {
  const now = ctx.deps.clock.now();
  if (!force && now - ctx.rt.lastRefreshAt < refreshThrottleMs) return;
  ctx.rt.lastRefreshAt = now;
  void checkNewMail(ctx);
  void loadFolders(ctx);
  refreshAccounts(ctx);
}

export function refreshAccounts(ctx: MailboxContext): void {
  const accounts = peekAccounts(ctx.deps.api);
  ctx.set((state) => keptPatch(state, { accounts }));
}

export async function checkNewMail(ctx: MailboxContext): Promise<void> {
  const start = ctx.get();
  if (start.searchQuery.trim() !== "") return;
  if (start.page <= 1) {
    await loadList(ctx, { background: true });
    return;
  }
  const folder = start.currentFolder;
  const filter = start.activeFilter;
  const { count, list } = ctx.rt.gen;
  let answer;
  try {
    answer = (await ctx.deps.api.getMessages(folder, 1, filter === "unread" ? "unread" : "")) ?? {};
  } catch (error) {
    logFailure(ctx, "New-mail check failed", error);
    return;
  }
  const now = ctx.get();
  if (ctx.rt.gen.list !== list || now.currentFolder !== folder || now.activeFilter !== filter) return;
  const fresh = rowsNotIn(answer.messages ?? [], now.messages, folder);
  const counts = { totalPages: answer.totalPages ?? 1, total: answer.total ?? 0, unreadCount: answer.unreadCount ?? 0 };
  if (fresh.length > 0) {
    const messages = [...fresh, ...now.messages];
    ctx.set({ messages });
    writeListCache(ctx, folder, filter, { ...counts, messages });
  }
  ctx.set({ totalPages: counts.totalPages });
  if (ctx.rt.gen.count === count) {
    const unreadCount = clampToHold(ctx.rt.holds, folder, counts.unreadCount, ctx.deps.clock.now());
    ctx.set({ total: counts.total, unreadCount });
  }
}

export async function manualRefresh(ctx: MailboxContext): Promise<void> {
  ctx.set({ refreshing: true });
  try {
    const folder = ctx.get().currentFolder;
    await ctx.deps.api.syncMessages(folder).catch(() => undefined);
    await loadList(ctx, { background: cachedPage(ctx, folder, ctx.get().activeFilter) !== undefined });
    void loadFolders(ctx);
    ctx.deps.desktop.requestDesktopPoll();
  } catch (error) {
    logFailure(ctx, "Refresh failed", error);
  } finally {
    ctx.set({ refreshing: false });
  }
}

export function adjustFolderUnread(ctx: MailboxContext, folder: string, delta: number): void {
  if (delta === 0 || !folder) return;
  ctx.rt.gen.count += 1;
  const folders = shiftFolderUnread(ctx.get().folders, folder, delta);
  ctx.set({ folders });
  if (delta < 0) setHold(ctx.rt.holds, folder, unreadOfFolder(folders, folder), ctx.deps.clock.now());
}
