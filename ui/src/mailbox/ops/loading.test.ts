import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { listCacheKey } from "../model/list-cache";
import { cachedWith, microtasks, page, row, settle, testFolders, testMailbox, useTestClock } from "../mailbox.fake";
import { switchAccount } from "./accounts";
import {
  handleSearch,
  loadList,
  loadQuota,
  reloadForPosition,
  selectFolder,
  setPage,
  showCachedList,
  updateList,
} from "./loading";

beforeEach(useTestClock);
afterEach(() => vi.useRealTimers());

const inboxKey = listCacheKey("INBOX", "all");

describe("the first paint and the list loader", () => {
  it("shows the cached inbox before any answer, without a spinner, and the answer then replaces it", async () => {
    const box = testMailbox({ api: { hydratePersistentCache: () => cachedWith({ [inboxKey]: page([row(1)]) }) } });
    showCachedList(box.ctx);
    expect(box.ctx.get()).toMatchObject({ messages: [row(1)], listLoading: false });
    const load = reloadForPosition(box.ctx);
    expect(box.ctx.get().listLoading).toBe(false);
    box.fake.next("getMessages").resolve(page([row(2), row(1)]));
    await load;
    expect(box.ctx.get().messages.map((m) => m.uid)).toEqual([2, 1]);
  });

  it("starts with the default folders and a spinner when nothing is cached", async () => {
    const box = testMailbox();
    showCachedList(box.ctx);
    expect(box.ctx.get().folders.map((f) => f.name)).toEqual(testFolders().map((f) => f.name));
    const load = loadList(box.ctx);
    expect(box.ctx.get().listLoading).toBe(true);
    box.fake.next("getMessages").resolve(page([row(1)]));
    await load;
    expect(box.ctx.get().listLoading).toBe(false);
  });

  it("a folder change starts that folder afresh: all mail, page 1, no search, nothing open or checked", () => {
    const box = testMailbox();
    box.ctx.set({
      activeFilter: "unread",
      page: 3,
      searchQuery: "invoice",
      selectedUid: 2,
      selectedUids: new Set(["INBOX\u00002"]),
    });
    const shown: string[] = [];
    selectFolder(box.ctx, "Sent", (folder) => shown.push(folder));
    expect(box.ctx.get()).toMatchObject({
      currentFolder: "Sent",
      activeFilter: "all",
      page: 1,
      searchQuery: "",
      selectedUid: null,
    });
    expect(box.ctx.get().selectedUids.size).toBe(0);
    expect(shown).toEqual(["Sent"]);
  });

  it("caches but does not show a page-1 answer overtaken by a folder change; going back shows it", async () => {
    const box = testMailbox();
    const inbox = loadList(box.ctx);
    selectFolder(box.ctx, "Sent", () => undefined);
    showCachedList(box.ctx);
    const sent = loadList(box.ctx);
    box.fake.next("getMessages").resolve(page([row(1)]));
    await inbox;
    expect(box.ctx.get().messages).toEqual([]);
    box.fake.next("getMessages").resolve(page([row(7)]));
    await sent;
    selectFolder(box.ctx, "INBOX", () => undefined);
    showCachedList(box.ctx);
    expect(box.ctx.get()).toMatchObject({ messages: [row(1)], listLoading: false });
  });

  it.each([
    ["nothing is cached", true, {}, {}],
    ["the page is cached", false, { [inboxKey]: page([row(1)]) }, {}],
    ["the load runs in the background", false, {}, { background: true }],
  ])("a load while %s spins: %s", async (_case, spins, lists, options) => {
    const box = testMailbox({ api: { hydratePersistentCache: () => cachedWith(lists) } });
    box.ctx.set({ listLoading: false });
    const load = loadList(box.ctx, options);
    expect(box.ctx.get().listLoading).toBe(spins);
    box.fake.next("getMessages").resolve(page([row(2)]));
    await load;
    expect(box.ctx.get().listLoading).toBe(false);
  });

  it("clears the spinner when a background load overtakes the load that turned it on", async () => {
    const box = testMailbox();
    const foreground = loadList(box.ctx);
    const background = loadList(box.ctx, { background: true });
    box.fake.next("getMessages").resolve(page([row(1)]));
    await foreground;
    box.fake.next("getMessages").resolve(page([row(1)]));
    await background;
    expect(box.ctx.get().listLoading).toBe(false);
  });

  it("appends a later page without doubling rows the service's paging shifted", async () => {
    const box = testMailbox();
    const first = loadList(box.ctx);
    box.fake.next("getMessages").resolve(page([row(3), row(2)], { totalPages: 2, total: 3 }));
    await first;
    box.ctx.set({ page: 2 });
    const second = loadList(box.ctx);
    box.fake.next("getMessages").resolve(page([row(2), row(1)], { totalPages: 2, total: 3 }));
    await second;
    expect(box.ctx.get().messages.map((m) => m.uid)).toEqual([3, 2, 1]);
    expect(box.ctx.rt.listCache.get(inboxKey)?.messages.map((m) => m.uid)).toEqual([3, 2, 1]);
  });

  it("asks for no further page while one is loading", async () => {
    const box = testMailbox();
    setPage(box.ctx, 2);
    const second = loadList(box.ctx);
    setPage(box.ctx, 3);
    expect(box.ctx.get().page).toBe(2);
    box.fake.next("getMessages").resolve(page([row(2)], { totalPages: 3 }));
    await second;
    setPage(box.ctx, 3);
    expect(box.ctx.get().page).toBe(3);
  });

  it("never caches an overtaken later page as if it were page 1", async () => {
    const box = testMailbox();
    box.ctx.set({ page: 2 });
    const second = loadList(box.ctx);
    selectFolder(box.ctx, "Sent", () => undefined);
    showCachedList(box.ctx);
    box.fake.next("getMessages").resolve(page([row(9)], { totalPages: 2 }));
    await second;
    expect(box.ctx.rt.listCache.has(inboxKey)).toBe(false);
  });

  it("takes over the pages but not the counts of an answer requested before an optimistic change", async () => {
    const box = testMailbox();
    box.ctx.set({ messages: [row(1, { isRead: false })], total: 5, unreadCount: 3 });
    const load = loadList(box.ctx);
    updateList(box.ctx, (rows) => rows, -1, -1);
    box.fake.next("getMessages").resolve(page([row(1)], { totalPages: 4, total: 5, unreadCount: 3 }));
    await load;
    expect(box.ctx.get()).toMatchObject({ totalPages: 4, total: 4, unreadCount: 2 });
  });

  it("does not write an old account's page 1 into the account switched to", async () => {
    const box = testMailbox({ api: { switchWebmailAccountLocal: () => true } });
    const load = loadList(box.ctx);
    switchAccount(box.ctx, "other@example.test");
    const persisted = vi.mocked(box.fake.api.persistListCache!);
    persisted.mockClear();
    box.fake.next("getMessages").resolve(page([row(1)]));
    await load;
    expect(box.ctx.rt.listCache.has(inboxKey)).toBe(false);
    expect(persisted).not.toHaveBeenCalled();
  });
});

describe("the open message's row on top of a fresh page 1", () => {
  it.each([
    ["the shown row", [row(5, { subject: "shown" })], null, "shown"],
    ["a row made from the loaded message", [], { ...row(5, { subject: "loaded" }), folder: "INBOX" }, "loaded"],
  ])("keeps %s first when the page lacks it", async (_name, shown, message, subject) => {
    const box = testMailbox();
    box.ctx.set({ messages: shown, selectedUid: 5, currentMessage: message });
    const load = loadList(box.ctx, { background: true });
    box.fake.next("getMessages").resolve(page([row(1)]));
    await load;
    expect(box.ctx.get().messages.map((m) => [m.uid, m.subject])).toEqual([
      [5, subject],
      [1, "Message 1"],
    ]);
  });

  it("matches the open message by its own folder in a view that mixes folders", async () => {
    const box = testMailbox({ path: "/favorites" });
    const open = { ...row(5), folder: "Sent" };
    box.ctx.set({ messages: [open], selectedUid: 5, currentMessage: open });
    const load = loadList(box.ctx, { background: true });
    box.fake.next("getMessages").resolve(page([row(1, { folder: "INBOX" }), { ...row(5), folder: "Sent" }]));
    await load;
    expect(box.ctx.get().messages.map((m) => `${m.folder}/${m.uid}`)).toEqual(["INBOX/1", "Sent/5"]);
  });
});

describe("search", () => {
  it("applies only the latest search, for the folder and text still shown", async () => {
    const box = testMailbox();
    box.ctx.set({ messages: [row(1)] });
    const slow = handleSearch(box.ctx, "abc");
    const fast = handleSearch(box.ctx, "abcd");
    box.fake.callsOf("search")[1].resolve({ messages: [row(4)], total: 1 });
    await fast;
    box.fake.callsOf("search")[0].resolve({ messages: [row(3)], total: 1 });
    await slow;
    expect(box.ctx.get().messages).toEqual([row(4)]);

    const late = handleSearch(box.ctx, "xyz");
    selectFolder(box.ctx, "Sent", () => undefined);
    box.ctx.set({ messages: [row(8)] });
    box.fake.next("search").resolve({ messages: [row(99)], total: 1 });
    await late;
    expect(box.ctx.get().messages).toEqual([row(8)]);
  });

  it("shows the cached page and reloads it quietly when the search is cleared", async () => {
    const box = testMailbox({ api: { hydratePersistentCache: () => cachedWith({ [inboxKey]: page([row(1)]) }) } });
    box.ctx.set({ page: 3, searchQuery: "abc", messages: [row(9)] });
    const cleared = handleSearch(box.ctx, "");
    expect(box.ctx.get()).toMatchObject({ page: 1, messages: [row(1)], listLoading: false });
    expect(box.fake.next("getMessages").args).toEqual(["INBOX", 1, ""]);
    box.fake.next("getMessages").resolve(page([row(1)]));
    await cleared;
  });

  it("keeps its results when a change shows the cached page while it is applied", () => {
    const box = testMailbox({ api: { hydratePersistentCache: () => cachedWith({ [inboxKey]: page([row(1)]) }) } });
    box.ctx.set({ searchQuery: "abc", messages: [row(9)], listLoading: false });
    showCachedList(box.ctx);
    expect(box.ctx.get()).toMatchObject({ messages: [row(9)], listLoading: false });
  });

  it("keeps the rows and stops the spinner when it fails, logging it", async () => {
    const box = testMailbox();
    box.ctx.set({ messages: [row(1)] });
    const search = handleSearch(box.ctx, "abc");
    box.fake.next("search").reject(new Error("down"));
    await search;
    expect(box.ctx.get()).toMatchObject({ messages: [row(1)], listLoading: false });
    expect(box.log.error).toHaveBeenCalledWith("Search failed", expect.any(Error));
  });
});

describe("updateList", () => {
  it("shifts the shown counts and the cached page alike, never below 0, and drops the other filter", async () => {
    const box = testMailbox({
      api: { hydratePersistentCache: () => cachedWith({ [inboxKey]: page([row(1)], { total: 1, unreadCount: 0 }) }) },
    });
    showCachedList(box.ctx);
    updateList(box.ctx, () => [], -3, -2);
    expect(box.ctx.get()).toMatchObject({ messages: [], total: 0, unreadCount: 0 });
    expect(box.ctx.rt.listCache.get(inboxKey)).toMatchObject({ messages: [], total: 0, unreadCount: 0 });
    expect(box.fake.api.invalidateCachedList).toHaveBeenCalledWith("INBOX", "unread");
    await microtasks();
  });
});

it.each([
  ["a failure hides it", new Error("down"), null],
  ["a cancellation leaves it", Object.assign(new Error("Request cancelled"), { name: "AbortError" }), { usedBytes: 1 }],
])("the quota: %s", async (_name, error, quota) => {
  const box = testMailbox();
  box.ctx.set({ quota: { usedBytes: 1 } });
  const load = loadQuota(box.ctx);
  box.fake.next("getQuota").reject(error);
  await load;
  expect(box.ctx.get().quota).toEqual(quota);
});

it("logs a failed list load unless it was cancelled, and the rows stay", async () => {
  const box = testMailbox();
  box.ctx.set({ messages: [row(1)] });
  const failed = loadList(box.ctx, { background: true });
  box.fake.next("getMessages").reject(Object.assign(new Error("Request cancelled"), { name: "AbortError" }));
  await failed;
  const again = loadList(box.ctx, { background: true });
  box.fake.next("getMessages").reject(new Error("down"));
  await again;
  expect(box.log.error.mock.calls).toEqual([["Failed to load messages", expect.any(Error)]]);
  expect(box.ctx.get().messages).toEqual([row(1)]);
  await settle();
});
