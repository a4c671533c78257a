// Loading the mail view: the mount loaders, the list loader, search, folder and filter changes, and
// `updateList`, the one way optimistic actions change the shown rows.
import type { MessageListPage, MessageSummary } from "../../service";
import { type MailboxContext, isCancellation, logFailure } from "../model/context";
import { applyHolds, clampToHold } from "../model/holds";
import { cachedPage, dropListEntry, otherFilter, shownFromPage, writeListCache } from "../model/list-cache";
import { keepEqualRows, keptPatch } from "../model/kept-answers";
import { isLoadedMessage, rowFromMessage, rowMatches, rowsNotIn } from "../model/rows";
import type { ListFilter } from "../model/types";

const isBlank = (text: string): boolean => text.trim() === "";

/** A folder or filter change, before paint: the cached page at once, or an empty list with a spinner. */
export function showCachedList(ctx: MailboxContext): void {
  const { searchQuery, currentFolder, activeFilter } = ctx.get();
  if (!isBlank(searchQuery)) return;
  ctx.rt.gen.list += 1;
  const entry = cachedPage(ctx, currentFolder, activeFilter);
  if (entry) ctx.set({ ...shownFromPage(entry), listLoading: false });
  // An empty list stays the same object: nothing renders again for it.
  else ctx.set((state) => ({ messages: state.messages.length === 0 ? state.messages : [], listLoading: true }));
}

/** The list effect: a change of folder, page, filter or reload clears the checked rows and loads. */
export function reloadForPosition(ctx: MailboxContext): Promise<void> {
  // No checked rows stays the same set: nothing renders again for it.
  ctx.set((state) => ({ selectedUids: state.selectedUids.size === 0 ? state.selectedUids : new Set() }));
  return loadList(ctx);
}

const countsOf = (answer: { totalPages?: number; total?: number; unreadCount?: number }) => ({
  totalPages: answer.totalPages ?? 1,
  total: answer.total ?? 0,
  unreadCount: answer.unreadCount ?? 0,
});

/** Appended rows, without those already there (the service's pages shift as mail arrives). */
const appended = (rows: MessageSummary[], more: MessageSummary[], folder: string): MessageSummary[] => [
  ...rows,
  ...rowsNotIn(more, rows, folder),
];

/** The answer's page 1 with the open message's row kept first when the page lacks it. */
function keepSelectedOnTop(ctx: MailboxContext, rows: MessageSummary[], folder: string): MessageSummary[] {
  const { selectedUid, currentMessage, messages } = ctx.get();
  if (selectedUid === null) return rows;
  // The open message's own folder: in lists that mix folders a row's folder is not the list's.
  const openFolder = isLoadedMessage(currentMessage) && currentMessage.folder ? currentMessage.folder : folder;
  const here = (row: MessageSummary) => rowMatches(row, selectedUid, openFolder, folder);
  if (rows.some(here)) return rows;
  const shown = messages.find(here);
  if (shown) return [shown, ...rows];
  if (isLoadedMessage(currentMessage) && String(currentMessage.uid) === String(selectedUid)) {
    return [rowFromMessage(currentMessage, openFolder), ...rows];
  }
  return rows;
}

function applyCounts(ctx: MailboxContext, folder: string, counts: MessageListPage, countTicket: number): void {
  const now = ctx.deps.clock.now();
  if (ctx.rt.gen.count !== countTicket) {
    ctx.set({ totalPages: counts.totalPages });
    return;
  }
  ctx.set({
    totalPages: counts.totalPages,
    total: counts.total,
    unreadCount: clampToHold(ctx.rt.holds, folder, counts.unreadCount, now),
  });
}

export interface LoadListOptions {
  background?: boolean;
  folder?: string;
}

export async function loadList(ctx: MailboxContext, options: LoadListOptions = {}): Promise<void> {
  const start = ctx.get();
  if (!isBlank(start.searchQuery)) return;
  const folder = options.folder ?? start.currentFolder;
  const filter = start.activeFilter;
  const page = start.page;
  const background = options.background || cachedPage(ctx, folder, filter) !== undefined;
  const ticket = ++ctx.rt.gen.list;
  const countTicket = ctx.rt.gen.count;
  const accountTicket = ctx.rt.gen.account;
  if (!background && page === 1) ctx.set({ listLoading: true });
  if (page > 1) ctx.rt.pagingTicket = ticket;
  try {
    const answer = (await ctx.deps.api.getMessages(folder, page, filter === "unread" ? "unread" : "")) ?? {};
    const counts = countsOf(answer);
    // A page 1 as cached keeps the cached rows' objects, and with them the rows on screen.
    const cachedRows = page === 1 ? cachedPage(ctx, folder, filter)?.messages : undefined;
    const rows = cachedRows ? keepEqualRows(cachedRows, answer.messages ?? [], folder) : (answer.messages ?? []);
    // An old account's answer must not land in the cache of the account shown now.
    if (ctx.rt.gen.account !== accountTicket) return;
    if (page === 1) writeListCache(ctx, folder, filter, { messages: rows, ...counts });
    const appendToCache = () => {
      const entry = cachedPage(ctx, folder, filter);
      // Without an entry the rows would pass for page 1: leave the cache to the next full load.
      if (entry) writeListCache(ctx, folder, filter, { ...counts, messages: appended(entry.messages, rows, folder) });
    };
    if (ctx.rt.gen.list !== ticket) {
      if (page > 1) appendToCache();
      return;
    }
    const now = ctx.get();
    const shown = now.currentFolder === folder && now.activeFilter === filter;
    if (shown && page === 1) {
      ctx.set({ messages: keepEqualRows(now.messages, keepSelectedOnTop(ctx, rows, folder), folder) });
      applyCounts(ctx, folder, { messages: rows, ...counts }, countTicket);
    } else if (shown && now.page === page) {
      const combined = appended(now.messages, rows, folder);
      ctx.set({ messages: combined });
      writeListCache(ctx, folder, filter, { ...counts, messages: combined });
      applyCounts(ctx, folder, { messages: combined, ...counts }, countTicket);
    } else if (page > 1) {
      appendToCache();
    }
  } catch (error) {
    logFailure(ctx, "Failed to load messages", error);
  } finally {
    // Whoever turned the spinner on: the current load ending is what the list waits for.
    if (ctx.rt.gen.list === ticket) ctx.set({ listLoading: false });
    if (ctx.rt.pagingTicket === ticket) ctx.rt.pagingTicket = null;
  }
}

export async function loadFolders(ctx: MailboxContext): Promise<void> {
  const { count, account } = ctx.rt.gen;
  try {
    const tree = await ctx.deps.api.getFolders();
    if (ctx.rt.gen.count !== count || ctx.rt.gen.account !== account || !Array.isArray(tree)) return;
    const folders = applyHolds(ctx.deps.folderDefaults.withDefaultFolders(tree), ctx.rt.holds, ctx.deps.clock.now());
    ctx.set((state) => keptPatch(state, { folders }));
  } catch (error) {
    logFailure(ctx, "Failed to load folders", error);
  }
}

export async function loadQuota(ctx: MailboxContext): Promise<void> {
  const account = ctx.rt.gen.account;
  try {
    const answer = await ctx.deps.api.getQuota();
    if (ctx.rt.gen.account === account) ctx.set((state) => keptPatch(state, { quota: answer?.quota ?? null }));
  } catch (error) {
    // A cancelled read belongs to a switch: it says nothing about this account's quota.
    if (ctx.rt.gen.account === account && !isCancellation(error)) ctx.set({ quota: null });
  }
}

export async function loadLabels(ctx: MailboxContext): Promise<void> {
  const account = ctx.rt.gen.account;
  try {
    const labels = await ctx.deps.api.getLabels();
    if (ctx.rt.gen.account === account)
      ctx.set((state) => keptPatch(state, { labels: Array.isArray(labels) ? labels : [] }));
  } catch {
    // The labels shown stay as they were.
  }
}

export function refreshSignaturesQuietly(ctx: MailboxContext): void {
  ctx.deps.api.refreshSignatures().catch(() => undefined);
}

export async function loadUser(ctx: MailboxContext): Promise<void> {
  try {
    const user = await ctx.deps.api.getUser();
    if (user) ctx.set((state) => keptPatch(state, { user }));
  } catch {
    // The cached user stays.
  }
}

export function loadAccounts(ctx: MailboxContext): void {
  try {
    const view = ctx.deps.api.getWebmailAccounts();
    if (view) ctx.set((state) => keptPatch(state, { accounts: view.accounts ?? [] }));
  } catch {
    // The accounts shown stay.
  }
}

export async function handleSearch(ctx: MailboxContext, text: string): Promise<void> {
  ctx.set({ searchQuery: text });
  const ticket = ++ctx.rt.searchTicket;
  const { currentFolder: folder, activeFilter } = ctx.get();
  if (isBlank(text)) {
    ctx.set({ page: 1 });
    const entry = cachedPage(ctx, folder, activeFilter);
    if (entry) ctx.set({ ...shownFromPage(entry), listLoading: false });
    await loadList(ctx, { background: entry !== undefined });
    return;
  }
  ctx.set({ listLoading: true });
  // Only the latest search, for the folder and text still shown, may replace the rows: a late answer
  // would otherwise put another folder's rows under this one, and actions would hit the wrong folder.
  const current = () => {
    const state = ctx.get();
    return ctx.rt.searchTicket === ticket && state.currentFolder === folder && state.searchQuery === text;
  };
  try {
    const answer = await ctx.deps.api.search(text, folder);
    if (current() && answer) ctx.set({ messages: answer.messages ?? [], total: answer.total ?? 0, totalPages: 1 });
  } catch (error) {
    logFailure(ctx, "Search failed", error);
  } finally {
    if (current()) ctx.set({ listLoading: false });
  }
}

/** After the clean-up dialog deleted messages: every cached list may hold them. */
export function afterCleanup(ctx: MailboxContext): void {
  ctx.rt.listCache.clear();
  ctx.deps.api.clearCachedLists();
  void loadFolders(ctx);
  void loadList(ctx, { background: true });
  void loadQuota(ctx);
}

export function selectFolder(ctx: MailboxContext, name: string, syncUrl: (folder: string) => void): void {
  ctx.set({
    view: "mail",
    currentFolder: name,
    page: 1,
    searchQuery: "",
    activeFilter: "all",
    selectedUid: null,
    selectedUids: new Set(),
    currentMessage: null,
    threadMessages: [],
  });
  syncUrl(name);
}

export function changeFilter(ctx: MailboxContext, filter: ListFilter): void {
  ctx.set({ activeFilter: filter, page: 1, selectedUid: null, currentMessage: null, threadMessages: [] });
}

/** The list's next page; none is asked for while one is loading. */
export function setPage(ctx: MailboxContext, page: number): void {
  // Asking again while a page loads would make that page's answer stale: its rows would never show.
  const { pagingTicket } = ctx.rt;
  if (pagingTicket !== null && pagingTicket === ctx.rt.gen.list) return;
  ctx.set({ page });
}

export function setSelectedUids(ctx: MailboxContext, keys: ReadonlySet<string>): void {
  ctx.set({ selectedUids: keys });
}

export function updateList(
  ctx: MailboxContext,
  change: (rows: MessageSummary[]) => MessageSummary[],
  totalDelta = 0,
  unreadDelta = 0,
): void {
  if (totalDelta !== 0 || unreadDelta !== 0) ctx.rt.gen.count += 1;
  const state = ctx.get();
  const messages = change(state.messages);
  if (isBlank(state.searchQuery)) {
    const { currentFolder: folder, activeFilter: filter } = state;
    const entry = cachedPage(ctx, folder, filter);
    if (entry) {
      writeListCache(ctx, folder, filter, {
        ...entry,
        messages,
        total: Math.max(0, entry.total + totalDelta),
        unreadCount: Math.max(0, (entry.unreadCount ?? 0) + unreadDelta),
      });
    }
    dropListEntry(ctx, folder, otherFilter(filter));
  }
  ctx.set({
    messages,
    ...(totalDelta !== 0 ? { total: Math.max(0, state.total + totalDelta) } : {}),
    ...(unreadDelta !== 0 ? { unreadCount: Math.max(0, state.unreadCount + unreadDelta) } : {}),
  });
}
