import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { HydratedCache } from "../../service";
import { listCacheKey } from "../model/list-cache";
import { microtasks, page, row, settle, testFolders, testMailbox, useTestClock } from "../mailbox.fake";
import { openWorkRequest } from "../../page/open-work";
import { sessionEndingEvent } from "../../page/page-events";
import { removeSignedInAccount, switchAccount } from "./accounts";
import { loadFolders } from "./loading";
import { openMessage } from "./open";
import { adjustFolderUnread } from "./refresh";

beforeEach(useTestClock);
afterEach(() => vi.useRealTimers());

const other: HydratedCache = {
  user: { email: "b@example.test", name: "Bee" } as HydratedCache["user"],
  folders: [{ name: "INBOX", role: "inbox", unreadCount: 4 }],
  labels: [{ id: 1, name: "Work" }],
  signatures: [],
  preferences: null,
  quota: { usedBytes: 5 },
  lists: { [listCacheKey("INBOX", "all")]: page([row(50)]) },
};

function switchable(snapshots: (HydratedCache | null)[] = [null, other]) {
  let active = 0;
  return testMailbox({
    path: "/settings",
    api: {
      switchWebmailAccountLocal: (email: string) => {
        if (email === "nobody@example.test") return false;
        active = 1;
        return true;
      },
      hydratePersistentCache: () => snapshots[active],
      peekWebmailAccounts: () => [
        { email: "b@example.test", accountId: "b", active: true, photo: "", name: "Bee", unreadCount: 0 },
      ],
    },
  });
}

describe("switching accounts", () => {
  it("shows the new account's cached mailbox at once, at /inbox, in the mail view", () => {
    const box = switchable();
    box.ctx.set({
      searchQuery: "abc",
      composer: { mode: "new", prefill: {} },
      currentFolder: "Sent",
      page: 3,
      pendingConfirm: { kind: "delete", uid: 7, count: 0 },
    });
    switchAccount(box.ctx, "b@example.test");
    expect(box.ctx.get()).toMatchObject({
      view: "mail",
      currentFolder: "INBOX",
      page: 1,
      searchQuery: "",
      composer: null,
      messages: [row(50)],
      listLoading: false,
      labels: [{ id: 1, name: "Work" }],
      quota: { usedBytes: 5 },
      user: { email: "b@example.test", name: "Bee" },
      reloadNonce: 1,
      pendingConfirm: null,
    });
    expect(box.location.path).toBe("/inbox");
  });

  it("drops every answer of the old account that arrives after the switch", async () => {
    const box = switchable();
    const folders = loadFolders(box.ctx);
    const opening = openMessage(box.ctx, 9);
    await settle();
    switchAccount(box.ctx, "b@example.test");
    box.fake.callsOf("getFolders")[0].resolve(testFolders());
    box.fake.next("getMessage").resolve(row(9));
    await folders;
    await opening;
    expect(box.ctx.get()).toMatchObject({ currentMessage: null, folders: other.folders });
  });

  it("ends the old account's unread holds", async () => {
    const box = switchable();
    box.ctx.set({ folders: [{ name: "INBOX", role: "inbox", unreadCount: 9 }] });
    adjustFolderUnread(box.ctx, "INBOX", -8);
    switchAccount(box.ctx, "b@example.test");
    box.fake.callsOf("getFolders")[0].resolve([{ name: "INBOX", role: "inbox", unreadCount: 4 }]);
    await microtasks();
    expect(box.ctx.get().folders[0].unreadCount).toBe(4);
  });

  it("fails before changing anything for an address not signed in here", () => {
    const box = switchable();
    const before = box.ctx.get();
    expect(() => switchAccount(box.ctx, "nobody@example.test")).toThrow("That mailbox is not signed in on this app.");
    expect(box.ctx.get()).toBe(before);
  });
});

describe("removing an account", () => {
  it.each([
    ["the last one loads the sign-in page", { loggedOut: true, activeEmail: null }, "a@example.test", ["/"], false],
    [
      "the shown one switches to the active one",
      { loggedOut: false, activeEmail: "b@example.test" },
      "a@example.test",
      [],
      true,
    ],
    [
      "the shown one with none active reloads the inbox",
      { loggedOut: false, activeEmail: null },
      "a@example.test",
      ["/inbox"],
      false,
    ],
    [
      "another one only updates the rail",
      { loggedOut: false, activeEmail: "a@example.test" },
      "c@example.test",
      [],
      false,
    ],
  ])("%s", async (_name, result, email, loaded, switched) => {
    const box = testMailbox({
      api: {
        removeWebmailAccount: () => ({ success: true, ...result }),
        switchWebmailAccountLocal: () => true,
        peekWebmailAccounts: () => [],
      },
    });
    box.ctx.set({ user: { email: "a@example.test" } });
    await removeSignedInAccount(box.ctx, email);
    expect(box.location.loaded).toEqual(loaded);
    expect(box.ctx.get().reloadNonce).toBe(switched ? 1 : 0);
  });

  it("removes the shown account only once the message being written is kept, while its token still counts", async () => {
    let keptDraft: (() => void) | undefined;
    const holdKeeping = (event: Event) =>
      openWorkRequest(event).waitUntil(new Promise<void>((resolve) => (keptDraft = resolve)));
    window.addEventListener(sessionEndingEvent, holdKeeping);
    try {
      const removed = vi.fn((_email: string) => ({ success: true as const, loggedOut: true, activeEmail: null }));
      const box = testMailbox({ api: { removeWebmailAccount: removed } });
      box.ctx.set({ user: { email: "a@example.test" } });
      const removal = removeSignedInAccount(box.ctx, "a@example.test");
      await Promise.resolve();
      expect(removed).not.toHaveBeenCalled();
      keptDraft!();
      await removal;
      expect(removed).toHaveBeenCalledWith("a@example.test");
      expect(box.location.loaded).toEqual(["/"]);
    } finally {
      window.removeEventListener(sessionEndingEvent, holdKeeping);
    }
  });
});
