import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { unreadOfFolder } from "../model/folder-tree";
import { microtasks, row, settle, testFolders, testMailbox, useTestClock } from "../mailbox.fake";
import { selectedIndex } from "../selectors";
import { runKeyCommand } from "./keyboard";
import { closeMessage, navigate, onOpenMail, openMessage, openMessageByUuid } from "./open";

beforeEach(useTestClock);
afterEach(() => vi.useRealTimers());

const uuid = "0b6f3c1e-4a2d-4c3b-9e8f-1a2b3c4d5e6f";
const detail = (uid: number, more = {}) => ({ ...row(uid), plainBody: `Body ${uid}`, ...more });

describe("opening by uid", () => {
  it("marks an unread row read at once, then asks the service once the message has arrived", async () => {
    const box = testMailbox();
    box.ctx.set({
      messages: [row(1, { isRead: false })],
      unreadCount: 1,
      folders: testFolders().map((f) => (f.name === "INBOX" ? { ...f, unreadCount: 1 } : f)),
    });
    const open = openMessage(box.ctx, 1, "INBOX");
    expect(box.ctx.get()).toMatchObject({ selectedUid: 1, messageLoading: true, unreadCount: 0 });
    expect(box.ctx.get().messages[0].isRead).toBe(true);
    expect(unreadOfFolder(box.ctx.get().folders, "INBOX")).toBe(0);
    await settle();
    expect(box.fake.callsOf("markRead")).toHaveLength(0);
    box.fake.next("getMessage").resolve(detail(1, { isRead: false }));
    await settle();
    expect(box.fake.next("markRead").args).toEqual(["INBOX", [1], true]);
    expect(box.location.path).toBe("/email/uuid-1");
    expect(box.ctx.get().messageLoading).toBe(false);
    box.fake.next("getThread").resolve([]);
    await open;
    expect(box.ctx.get()).toMatchObject({ messageLoading: false, currentMessage: { uid: 1, isRead: true } });
  });

  it("shows only the newer message when the older answer comes later", async () => {
    const box = testMailbox();
    const first = openMessage(box.ctx, 1);
    await settle();
    const second = openMessage(box.ctx, 2);
    await settle();
    box.fake.callsOf("getMessage")[1].resolve(detail(2));
    await settle();
    box.fake.callsOf("getMessage")[0].resolve(detail(1));
    await first;
    box.fake.next("getThread").resolve([]);
    await second;
    expect(box.ctx.get().currentMessage).toMatchObject({ uid: 2 });
  });

  it("shows a cached body in the same step as the selection and keeps it when the fetch fails", async () => {
    const box = testMailbox({ api: { peekCachedMessage: () => detail(1, { plainBody: "cached" }) } });
    const open = openMessage(box.ctx, 1);
    expect(box.ctx.get()).toMatchObject({
      selectedUid: 1,
      messageLoading: false,
      currentMessage: { plainBody: "cached" },
    });
    await settle();
    box.fake.next("getMessage").reject(new Error("down"));
    await open;
    expect(box.ctx.get().currentMessage).toMatchObject({ plainBody: "cached" });
    expect(box.log.error).toHaveBeenCalledWith("Failed to load message", expect.any(Error));
  });

  it("shows the error marker when nothing is cached and the fetch fails", async () => {
    const box = testMailbox();
    const open = openMessage(box.ctx, 1);
    await settle();
    box.fake.next("getMessage").reject(new Error("down"));
    await open;
    expect(box.ctx.get()).toMatchObject({ currentMessage: { error: true }, messageLoading: false });
  });

  it.each([
    ["next with nothing selected opens the first row", null, "next", 1],
    ["next on the last row does nothing", 2, "next", null],
    ["prev on the second row opens the first", 2, "prev", 1],
  ])("%s", async (_name, selected, direction, opened) => {
    const box = testMailbox();
    box.ctx.set({ messages: [row(1), row(2)], selectedUid: selected });
    navigate(box.ctx, direction as "prev" | "next");
    await settle();
    expect(box.fake.callsOf("getMessage").map((call) => call.args[0])).toEqual(opened === null ? [] : [opened]);
  });
});

describe("the open row in a view that mixes folders", () => {
  const rows = [row(7, { folder: "Junk" }), row(9, { folder: "INBOX" }), row(7, { folder: "Trash" })];

  it.each([
    ["Junk", 0, "next", [9, "INBOX"]],
    ["Trash", 2, "prev", [9, "INBOX"]],
    ["Trash", 2, "next", null],
  ] as const)(
    "opened from %s, it is row %i, and %s goes by its own place",
    async (folder, index, direction, opened) => {
      const box = testMailbox();
      box.ctx.set({ currentFolder: "__favorites", messages: rows });
      void openMessage(box.ctx, 7, folder);
      await settle();
      expect(selectedIndex(box.ctx.get())).toBe(index);
      expect(box.fake.next("getMessage").args).toEqual([7, folder]);
      box.fake.next("getMessage").resolve({ ...row(7, { folder }), plainBody: "b" });
      await settle();
      navigate(box.ctx, direction);
      await settle();
      expect(
        box.fake
          .callsOf("getMessage")
          .slice(1)
          .map((call) => call.args),
      ).toEqual(opened === null ? [] : [opened]);
    },
  );

  it("the delete key asks about the open row's message, by its folder", async () => {
    const box = testMailbox();
    box.ctx.set({ currentFolder: "__favorites", messages: rows });
    void openMessage(box.ctx, 7, "Trash");
    await settle();
    runKeyCommand(box.ctx, "delete");
    expect(box.ctx.get().pendingConfirm).toMatchObject({ kind: "delete", uid: 7, folder: "Trash" });
  });
});

describe("opening by uuid", () => {
  it("retries at 0, 400, 1,400 and 3,400 ms and ends its loading state when the message arrives", async () => {
    const box = testMailbox();
    box.ctx.set({ pendingUuid: uuid });
    const run = openMessageByUuid(box.ctx, () => true);
    const attempts = () => box.fake.callsOf("getMessageByUuid").length;
    for (const [wait, expected] of [
      [0, 1],
      [399, 1],
      [1, 2],
      [1000, 3],
      [1999, 3],
      [1, 4],
    ] as const) {
      if (attempts() > 0 && !box.fake.calls.at(-1)!.settled)
        box.fake.next("getMessageByUuid").reject(new Error("not yet"));
      await vi.advanceTimersByTimeAsync(wait);
      expect(attempts()).toBe(expected);
    }
    box.fake.next("getMessageByUuid").resolve(detail(4, { folder: "Sent", uuid, isRead: false }));
    await microtasks();
    expect(box.ctx.get()).toMatchObject({
      currentFolder: "Sent",
      selectedUid: 4,
      pendingUuid: "",
      messageLoading: false,
    });
    expect(box.ctx.get().messages[0]).toMatchObject({ uid: 4, folder: "Sent" });
    expect(box.location.path).toBe(`/email/${uuid}`);
    expect(box.fake.next("markRead").args).toEqual(["Sent", [4], true]);
    box.fake.next("getThread").resolve([]);
    await run;
  });

  it("stops silently once superseded", async () => {
    const box = testMailbox();
    box.ctx.set({ pendingUuid: uuid });
    let alive = true;
    const run = openMessageByUuid(box.ctx, () => alive);
    await microtasks();
    box.fake.next("getMessageByUuid").reject(new Error("not yet"));
    alive = false;
    await vi.advanceTimersByTimeAsync(5000);
    await run;
    expect(box.fake.callsOf("getMessageByUuid")).toHaveLength(1);
    expect(box.log.error).not.toHaveBeenCalled();
  });

  it("drops a cancellation without logging it or showing the error marker", async () => {
    const box = testMailbox();
    const open = openMessage(box.ctx, 1);
    await settle();
    box.fake.next("getMessage").reject(Object.assign(new Error("Request cancelled"), { name: "AbortError" }));
    await open;
    expect(box.log.error).not.toHaveBeenCalled();
    expect(box.ctx.get()).toMatchObject({ currentMessage: null, messageLoading: false });
  });
});

describe("closing and the open-mail request", () => {
  it("closes the message and puts the folder's route back", () => {
    const box = testMailbox({ path: `/email/${uuid}` });
    box.ctx.set({ selectedUid: 1, currentMessage: detail(1), messageLoading: true });
    const ticket = box.ctx.rt.gen.open;
    closeMessage(box.ctx);
    expect(box.ctx.get()).toMatchObject({ selectedUid: null, currentMessage: null, messageLoading: false });
    expect(box.ctx.rt.gen.open).toBe(ticket + 1);
    expect(box.location.replaced).toEqual(["/inbox"]);
  });

  it.each([
    ["a uid opens it with retries", { folder: "Sent", uid: "7" }, 1, "", "Sent"],
    ["a uuid alone opens it by uuid", { uuid }, 0, uuid, "INBOX"],
  ])("%s", async (_name, request, byUid, pending, folder) => {
    const box = testMailbox();
    onOpenMail(box.ctx, request);
    await settle();
    expect(box.fake.callsOf("getMessage")).toHaveLength(byUid);
    expect(box.ctx.get().pendingUuid).toBe(pending);
    expect(box.ctx.get().currentFolder).toBe(folder);
  });
});
