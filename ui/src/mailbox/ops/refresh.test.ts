import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { unreadOfFolder } from "../model/folder-tree";
import { page, row, settle, testFolders, testMailbox, useTestClock } from "../mailbox.fake";
import { loadFolders, loadList } from "./loading";
import { adjustFolderUnread, checkNewMail, manualRefresh, refreshTick } from "./refresh";

beforeEach(useTestClock);
afterEach(() => vi.useRealTimers());

const foldersWithInbox = (unreadCount: number) =>
  testFolders().map((f) => (f.name === "INBOX" ? { ...f, unreadCount } : f));

describe("the refresh tick", () => {
  it("runs unforced ticks at most every 5,000 ms, forced ticks always", async () => {
    const box = testMailbox();
    const ticks = () => box.fake.callsOf("getFolders").length;
    refreshTick(box.ctx);
    await vi.advanceTimersByTimeAsync(4999);
    refreshTick(box.ctx);
    expect(ticks()).toBe(1);
    refreshTick(box.ctx, { force: true });
    expect(ticks()).toBe(2);
    await vi.advanceTimersByTimeAsync(4999);
    refreshTick(box.ctx);
    expect(ticks()).toBe(2);
    await vi.advanceTimersByTimeAsync(1);
    refreshTick(box.ctx);
    expect(ticks()).toBe(3);
  });

  it("on page 3 puts new rows on top of the loaded ones without doubling any", async () => {
    const box = testMailbox();
    box.ctx.set({ page: 3, messages: [row(5), row(4), row(3)] });
    const check = checkNewMail(box.ctx);
    box.fake.next("getMessages").resolve(page([row(7), row(6), row(5)], { totalPages: 4, total: 9 }));
    await check;
    expect(box.ctx.get()).toMatchObject({ page: 3, totalPages: 4, total: 9 });
    expect(box.ctx.get().messages.map((m) => m.uid)).toEqual([7, 6, 5, 4, 3]);
  });

  it("drops a new-mail answer once the folder changed", async () => {
    const box = testMailbox();
    box.ctx.set({ page: 2, messages: [row(1)] });
    const check = checkNewMail(box.ctx);
    box.ctx.rt.gen.list += 1;
    box.fake.next("getMessages").resolve(page([row(2)]));
    await check;
    expect(box.ctx.get().messages).toEqual([row(1)]);
  });

  it("runs a manual refresh as sync, reload, folders and a desktop poll, spinning meanwhile", async () => {
    const box = testMailbox();
    const refresh = manualRefresh(box.ctx);
    expect(box.ctx.get().refreshing).toBe(true);
    box.fake.next("syncMessages").reject(new Error("ignored"));
    await settle();
    box.fake.next("getMessages").resolve(page([row(1)]));
    await refresh;
    expect(box.fake.callsOf("getFolders")).toHaveLength(1);
    expect(box.desktop.requestDesktopPoll).toHaveBeenCalled();
    expect(box.ctx.get().refreshing).toBe(false);
  });
});

describe("unread holds", () => {
  it.each([
    ["a tree requested before the shift is dropped", "before", 0, 5, 4],
    ["the old count is clamped within 8,000 ms", "after", 7999, 5, 4],
    ["the service's count shows after 8,000 ms", "after", 8001, 5, 5],
    ["a lower service count ends the hold at once", "after", 100, 3, 3],
  ])("%s", async (_name, requested, wait, serviceCount, shown) => {
    const box = testMailbox();
    box.ctx.set({ folders: foldersWithInbox(5) });
    const early = requested === "before" ? loadFolders(box.ctx) : null;
    adjustFolderUnread(box.ctx, "INBOX", -1);
    expect(unreadOfFolder(box.ctx.get().folders, "INBOX")).toBe(4);
    await vi.advanceTimersByTimeAsync(wait);
    const load = early ?? loadFolders(box.ctx);
    box.fake.next("getFolders").resolve(foldersWithInbox(serviceCount));
    await load;
    expect(unreadOfFolder(box.ctx.get().folders, "INBOX")).toBe(shown);
  });

  it.each([
    ["the list loader", 1, 7999, 4],
    ["the list loader", 1, 8001, 5],
    ["the new-mail check on a later page", 2, 7999, 4],
    ["the new-mail check on a later page", 2, 8001, 5],
  ])("%s (page %i) shows the held unread count %i ms after the shift: %i", async (_name, onPage, wait, shown) => {
    const box = testMailbox();
    box.ctx.set({ folders: foldersWithInbox(5), page: onPage, messages: [row(1)], unreadCount: 5 });
    adjustFolderUnread(box.ctx, "INBOX", -1);
    await vi.advanceTimersByTimeAsync(wait);
    const load = onPage === 1 ? loadList(box.ctx) : checkNewMail(box.ctx);
    box.fake.next("getMessages").resolve(page([row(1)], { unreadCount: 5, totalPages: 2 }));
    await load;
    expect(box.ctx.get().unreadCount).toBe(shown);
  });

  it("never lowers a count below 0", () => {
    const box = testMailbox();
    box.ctx.set({ folders: foldersWithInbox(1) });
    adjustFolderUnread(box.ctx, "INBOX", -1);
    adjustFolderUnread(box.ctx, "INBOX", -1);
    expect(unreadOfFolder(box.ctx.get().folders, "INBOX")).toBe(0);
  });
});
