import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { unreadOfFolder } from "../model/folder-tree";
import { rowKey } from "../model/rows";
import { microtasks, row, settle, testFolders, testMailbox, useTestClock } from "../mailbox.fake";
import { deleteMessage, finishComposer, moveMessage, setRead, toggleStar } from "./actions";
import { bulkDelete, bulkMove, bulkStar } from "./bulk-actions";
import { askConfirm, cancelConfirm, confirmTexts, runConfirmed } from "./confirm";
import { loadFolders } from "./loading";

beforeEach(useTestClock);
afterEach(() => vi.useRealTimers());

const inboxWith = (unreadCount: number) => testFolders().map((f) => (f.name === "INBOX" ? { ...f, unreadCount } : f));

describe("single actions", () => {
  it("change the list, the counts and the tree before the paint, and send the request after it", async () => {
    const box = testMailbox();
    box.ctx.set({ messages: [row(1, { isRead: false }), row(2)], total: 2, unreadCount: 1, folders: inboxWith(1) });
    const deleting = deleteMessage(box.ctx, 1);
    expect(box.ctx.get()).toMatchObject({ total: 1, unreadCount: 0 });
    expect(box.ctx.get().messages.map((m) => m.uid)).toEqual([2]);
    expect(unreadOfFolder(box.ctx.get().folders, "INBOX")).toBe(0);
    await microtasks();
    expect(box.fake.callsOf("deleteMessages")).toHaveLength(0);
    await settle();
    expect(box.fake.next("deleteMessages").args).toEqual(["INBOX", [1]]);
    box.fake.next("deleteMessages").resolve(null);
    await deleting;
    expect(box.fake.callsOf("getFolders")).toHaveLength(1);
  });

  it("keep a lowered badge when a folder answer already on its way arrives", async () => {
    const box = testMailbox();
    box.ctx.set({ messages: [row(1, { isRead: false })], folders: inboxWith(3) });
    const early = loadFolders(box.ctx);
    void deleteMessage(box.ctx, 1);
    box.fake.next("getFolders").resolve(inboxWith(3));
    await early;
    expect(unreadOfFolder(box.ctx.get().folders, "INBOX")).toBe(2);
  });

  it.each([
    ["a move", (box: ReturnType<typeof testMailbox>) => moveMessage(box.ctx, 1, "Archive")],
    ["a delete", (box: ReturnType<typeof testMailbox>) => deleteMessage(box.ctx, 1)],
  ])("that closes the reader, %s writes the folder's route back", async (_case, act) => {
    const box = testMailbox({ path: "/email/uuid-1" });
    box.ctx.set({
      messages: [row(1)],
      selectedUid: 1,
      selectedFolder: "INBOX",
      currentMessage: { ...row(1), plainBody: "b" },
    });
    void act(box);
    expect(box.location.path).toBe("/inbox");
  });

  it("put the open message back after a failed move and reload both folders' lists", async () => {
    const box = testMailbox();
    const open = { ...row(1), plainBody: "body" };
    box.ctx.set({ messages: [row(1)], selectedUid: 1, currentMessage: open });
    const moving = moveMessage(box.ctx, 1, "Archive");
    expect(box.ctx.get()).toMatchObject({ selectedUid: null, currentMessage: null });
    await settle();
    box.fake.next("moveMessages").reject(new Error("down"));
    await moving;
    expect(box.ctx.get()).toMatchObject({ selectedUid: 1, currentMessage: open });
    expect(box.log.error).toHaveBeenCalledWith("Move failed", expect.any(Error));
    expect(vi.mocked(box.fake.api.invalidateCachedLists!).mock.calls.map(([folder]) => folder)).toEqual(
      expect.arrayContaining(["INBOX", "Archive"]),
    );
    expect(box.fake.callsOf("getMessages")).toHaveLength(1);
  });

  it("mark read under the unread filter by removing the row and keeping the total", async () => {
    const box = testMailbox();
    box.ctx.set({ activeFilter: "unread", messages: [row(1, { isRead: false })], total: 1, unreadCount: 1 });
    void setRead(box.ctx, 1, true);
    expect(box.ctx.get()).toMatchObject({ messages: [], total: 1, unreadCount: 0 });
    await settle();
    expect(box.fake.next("markRead").args).toEqual(["INBOX", [1], true]);
  });

  it("unstar in Favorites by removing the row, and put the open message's flag back on failure", async () => {
    const box = testMailbox({ path: "/favorites" });
    const starred = { ...row(1, { isFlagged: true }), folder: "INBOX" };
    box.ctx.set({ messages: [starred], total: 1, currentMessage: starred, selectedUid: 1 });
    const unstarring = toggleStar(box.ctx, 1);
    expect(box.ctx.get()).toMatchObject({ messages: [], total: 0, currentMessage: { isFlagged: false } });
    await settle();
    expect(box.fake.next("flagMessages").args).toEqual(["INBOX", [1], [], ["\\Flagged"]]);
    box.fake.next("flagMessages").reject(new Error("down"));
    await unstarring;
    expect(box.ctx.get().currentMessage).toMatchObject({ isFlagged: true });
  });
});

describe("bulk actions", () => {
  it("act only on the checked rows of each folder, a uid checked in one folder not in another", async () => {
    const box = testMailbox({ path: "/favorites" });
    const inbox7 = { ...row(7), folder: "INBOX" };
    const sent7 = { ...row(7), folder: "Sent" };
    box.ctx.set({ messages: [inbox7, sent7], total: 2, selectedUids: new Set([rowKey(sent7, "__favorites")]) });
    const deleting = bulkDelete(box.ctx);
    expect(box.ctx.get().messages).toEqual([inbox7]);
    await settle();
    expect(box.fake.callsOf("deleteMessages").map((call) => call.args)).toEqual([["Sent", [7]]]);
    box.fake.next("deleteMessages").resolve(null);
    await deleting;
  });

  it.each([
    ["a draft with an id goes through the draft request", row(3, { isDraft: true, id: 44 }), "deleteDraft", [44]],
    ["a draft without an id goes as a message", row(3, { isDraft: true }), "deleteMessages", ["Drafts", [3]]],
  ] as const)("deleting one row: %s", async (_case, draft, method, args) => {
    const box = testMailbox({ path: "/drafts" });
    box.ctx.set({ currentFolder: "Drafts", messages: [draft] });
    void deleteMessage(box.ctx, 3);
    await settle();
    expect(box.fake.callsOf("deleteDraft").length + box.fake.callsOf("deleteMessages").length).toBe(1);
    expect(box.fake.next(method).args).toEqual(args);
  });

  it("delete drafts with an id through the draft request", async () => {
    const box = testMailbox({ path: "/drafts" });
    box.ctx.set({ currentFolder: "Drafts" });
    const draft = row(3, { isDraft: true, id: 44 });
    box.ctx.set({
      messages: [draft, row(4)],
      selectedUids: new Set([rowKey(draft, "Drafts"), rowKey(row(4), "Drafts")]),
    });
    void bulkDelete(box.ctx);
    await settle();
    expect(box.fake.callsOf("deleteDraft").map((call) => call.args)).toEqual([[44]]);
    expect(box.fake.callsOf("deleteMessages").map((call) => call.args)).toEqual([["Drafts", [4]]]);
  });

  it("move nothing when every checked row is already in the target, only clearing the checks", async () => {
    const box = testMailbox();
    box.ctx.set({ messages: [row(1)], selectedUids: new Set([rowKey(row(1), "INBOX")]) });
    await bulkMove(box.ctx, "INBOX");
    expect(box.ctx.get().selectedUids.size).toBe(0);
    expect(box.fake.callsOf("moveMessages")).toHaveLength(0);
  });

  it("star the checked rows without reloading the tree", async () => {
    const box = testMailbox();
    box.ctx.set({ messages: [row(1), row(2)], selectedUids: new Set([rowKey(row(2), "INBOX")]) });
    const starring = bulkStar(box.ctx, true);
    expect(box.ctx.get().messages.map((m) => Boolean(m.isFlagged))).toEqual([false, true]);
    await settle();
    box.fake.next("flagMessages").resolve(null);
    await starring;
    expect(box.fake.callsOf("getFolders")).toHaveLength(0);
  });
});

describe("confirmations", () => {
  it("freeze the count asked about, stay open while busy and close when the action ends", async () => {
    const box = testMailbox();
    box.ctx.set({
      messages: [row(1), row(2)],
      selectedUids: new Set([rowKey(row(1), "INBOX"), rowKey(row(2), "INBOX")]),
    });
    askConfirm(box.ctx, "bulk-trash");
    const texts = () => confirmTexts(box.ctx.get().pendingConfirm, box.ctx.deps.translate);
    expect(texts()).toMatchObject({
      title: "Move to Trash?",
      message: "Move 2 selected messages to Trash?",
      variant: "danger",
    });
    const running = runConfirmed(box.ctx);
    expect(box.ctx.get().selectedUids.size).toBe(0);
    expect(texts().message).toBe("Move 2 selected messages to Trash?");
    cancelConfirm(box.ctx);
    expect(box.ctx.get()).toMatchObject({ confirmBusy: true, pendingConfirm: { kind: "bulk-trash" } });
    await settle();
    box.fake.next("moveMessages").resolve(null);
    await running;
    expect(box.ctx.get()).toMatchObject({ confirmBusy: false, pendingConfirm: null });
  });

  it("show Not spam in the primary style", () => {
    const box = testMailbox();
    askConfirm(box.ctx, "unjunk", 1);
    expect(confirmTexts(box.ctx.get().pendingConfirm, box.ctx.deps.translate)).toMatchObject({
      confirmLabel: "Not spam",
      variant: "primary",
    });
  });
});

it("after a send removes the replaced draft's row from Drafts and drops Sent's lists", () => {
  const box = testMailbox();
  box.ctx.set({
    currentFolder: "Drafts",
    composer: { mode: "draft", prefill: {} },
    messages: [row(1, { id: 9 }), row(2, { id: 10 })],
    total: 2,
  });
  finishComposer(box.ctx, { removedDraftId: 9 });
  expect(box.ctx.get()).toMatchObject({ composer: null, total: 1 });
  expect(box.ctx.get().messages.map((m) => m.id)).toEqual([10]);
  expect(box.fake.api.invalidateCachedLists).toHaveBeenCalledWith("Sent");
});

describe("a uid that two folders share, in a view that mixes folders", () => {
  const junk = row(7, { folder: "Junk", isFlagged: true, subject: "Junk seven" });
  const trash = row(7, { folder: "Trash", isFlagged: true, subject: "Trash seven" });
  const mixedView = () => {
    const box = testMailbox();
    box.ctx.set({ currentFolder: "__favorites", messages: [junk, trash], total: 2 });
    return box;
  };
  const openTrash = (box: ReturnType<typeof mixedView>) =>
    box.ctx.set({ selectedUid: 7, selectedFolder: "Trash", currentMessage: { ...trash, plainBody: "body" } });

  it("a row's star changes that row's message only", async () => {
    const box = mixedView();
    const starring = toggleStar(box.ctx, 7, "Trash");
    await settle();
    expect(box.fake.next("flagMessages").args).toEqual(["Trash", [7], [], ["\\Flagged"]]);
    box.fake.next("flagMessages").resolve(null);
    await starring;
    expect(box.ctx.get().messages).toEqual([junk]);
  });

  it.each<
    [
      string,
      (box: ReturnType<typeof mixedView>) => Promise<void>,
      "deleteMessages" | "moveMessages" | "markSpam" | "flagMessages" | "markRead",
      unknown[],
      string[],
    ]
  >([
    [
      "deleting",
      (box) => (askConfirm(box.ctx, "delete", 7), runConfirmed(box.ctx)),
      "deleteMessages",
      ["Trash", [7]],
      ["Junk seven"],
    ],
    ["moving", (box) => moveMessage(box.ctx, 7, "Archive"), "moveMessages", ["Trash", [7], "Archive"], ["Junk seven"]],
    [
      "reporting spam",
      (box) => (askConfirm(box.ctx, "spam", 7), runConfirmed(box.ctx)),
      "markSpam",
      ["Trash", [7], true],
      ["Junk seven"],
    ],
    ["unstarring", (box) => toggleStar(box.ctx, 7), "flagMessages", ["Trash", [7], [], ["\\Flagged"]], ["Junk seven"]],
    [
      "marking unread",
      (box) => setRead(box.ctx, 7, false),
      "markRead",
      ["Trash", [7], false],
      ["Junk seven", "Trash seven"],
    ],
  ])("%s from the reader acts on the open message, not the other folder's", async (_case, act, method, args, left) => {
    const box = mixedView();
    openTrash(box);
    const acting = act(box);
    await settle();
    expect(box.fake.next(method).args).toEqual(args);
    box.fake.next(method).resolve(null);
    await acting;
    expect(box.ctx.get().messages.map((m) => m.subject)).toEqual(left);
    expect(box.ctx.get().messages.find((m) => m.folder === "Junk")).toEqual(junk);
  });
});
