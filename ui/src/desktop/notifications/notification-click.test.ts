import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { openWorkRequest } from "../../page/open-work";
import { sessionEndingEvent } from "../../page/page-events";
import { account, fakeDesktopApi, fakeDesktopDeps, flush, heldShell } from "../desktop.fake";
import {
  listenNotificationClicks,
  normalizeNotificationTarget,
  openFromNotification,
  pendingOpenKey,
  resumePendingOpen,
} from "./notification-click";

let opened: unknown[];
const onOpen = (event: Event) => opened.push((event as CustomEvent).detail);

beforeEach(() => {
  sessionStorage.clear();
  opened = [];
  window.addEventListener("orvanta:open-mail", onOpen);
});
afterEach(() => {
  window.removeEventListener("orvanta:open-mail", onOpen);
  delete window.__orvantaShell;
});

it.each([
  ["no payload", null, null],
  ["an empty account id", { accountId: "", uid: 3 }, null],
  ["a uid as decimal text", { accountId: "a", uid: "42" }, { accountId: "a", email: "", folder: "INBOX", uid: 42 }],
  [
    "a uid that is no number",
    { accountId: "a", uid: "abc", uuid: "u" },
    { accountId: "a", email: "", folder: "INBOX", uuid: "u" },
  ],
  [
    "every member",
    { accountId: "a", email: "e", folder: "Work", uid: 5, uuid: "u", from: "Ada", subject: "Hi" },
    { accountId: "a", email: "e", folder: "Work", uid: 5, uuid: "u", from: "Ada", subject: "Hi" },
  ],
])("the target of %s", (_name, payload, target) => {
  expect(normalizeNotificationTarget(payload)).toEqual(target);
});

describe("opening a target", () => {
  // The window (shown, hidden or minimized) is always brought back first, in this order.
  const windowSteps = [{ name: "window.unminimize" }, { name: "window.show" }, { name: "window.set_focus" }];

  const rows = [
    {
      name: "the active account, by uuid: opened in place and the address follows",
      target: { accountId: "a", uuid: "u 1", uid: 7 },
      opened: [{ folder: "INBOX", uuid: "u 1", uid: 7, accountId: "a" }],
      pushes: ["/email/u%201"],
      loads: [],
      pending: null,
    },
    {
      name: "the active account, only by uid: opened in place, the address stays",
      target: { accountId: "a", uid: 7 },
      opened: [{ folder: "INBOX", uid: 7, accountId: "a" }],
      pushes: [],
      loads: [],
      pending: null,
    },
    {
      name: "the active account, a summary: only the window",
      target: { accountId: "a" },
      opened: [],
      pushes: [],
      loads: [],
      pending: null,
    },
    {
      name: "another account, by uuid: a new page on the message, nothing pending",
      target: { accountId: "b", uuid: "u-2", uid: 9 },
      opened: [],
      pushes: [],
      loads: ["/email/u-2"],
      pending: null,
    },
    {
      name: "another account, only by uid: a new page on the inbox and the message pending",
      target: { accountId: "b", folder: "Work", uid: 9 },
      opened: [],
      pushes: [],
      loads: ["/inbox"],
      pending: { folder: "Work", uid: 9, accountId: "b" },
    },
    {
      name: "another account, a summary: its inbox",
      target: { accountId: "b" },
      opened: [],
      pushes: [],
      loads: ["/inbox"],
      pending: null,
    },
    {
      name: "an account removed since: nothing beyond the window",
      target: { accountId: "gone", uid: 9 },
      opened: [],
      pushes: [],
      loads: [],
      pending: null,
    },
  ];
  it.each(rows)("$name", async (row) => {
    const shell = heldShell();
    const fake = fakeDesktopApi([account("a"), account("b")], "a");
    const { deps, location } = fakeDesktopDeps(fake.api, "/inbox");
    await openFromNotification(deps, { email: "", folder: "INBOX", ...row.target });
    expect(shell.calls.map(({ name }) => ({ name }))).toEqual(windowSteps);
    expect(opened).toEqual(row.opened);
    expect(location.pushes).toEqual(row.pushes);
    expect(location.loads).toEqual(row.loads);
    expect(JSON.parse(sessionStorage.getItem(pendingOpenKey) ?? "null")).toEqual(row.pending);
    expect(fake.state.active).toBe(row.loads.length > 0 ? row.target.accountId : "a");
  });

  it("a toast of another account switches only once the message being written is kept", async () => {
    let kept: (() => void) | undefined;
    const holdKeeping = (event: Event) =>
      openWorkRequest(event).waitUntil(new Promise<void>((resolve) => (kept = resolve)));
    window.addEventListener(sessionEndingEvent, holdKeeping);
    try {
      heldShell();
      const fake = fakeDesktopApi([account("a"), account("b")], "a");
      const { deps, location } = fakeDesktopDeps(fake.api, "/inbox");
      const opening = openFromNotification(deps, { accountId: "b", email: "", folder: "INBOX", uuid: "u" });
      await flush();
      // Until the draft is saved, every request of this page still goes as the account shown.
      expect(fake.state.active).toBe("a");
      expect(location.loads).toEqual([]);
      kept!();
      await opening;
      expect(fake.state.active).toBe("b");
      expect(location.loads).toEqual(["/email/u"]);
    } finally {
      window.removeEventListener(sessionEndingEvent, holdKeeping);
    }
  });

  it("a window step that fails ends the sequence and the message still opens", async () => {
    const shell = heldShell({
      "window.unminimize": () => {
        throw "refused";
      },
    });
    const fake = fakeDesktopApi([account("a")]);
    const { deps } = fakeDesktopDeps(fake.api);
    await openFromNotification(deps, { accountId: "a", email: "", folder: "INBOX", uid: 4 });
    expect(shell.calls.map(({ name }) => name)).toEqual(["window.unminimize"]);
    expect(opened).toEqual([{ folder: "INBOX", uid: 4, accountId: "a" }]);
  });
});

it("the pending open is taken once, 400 ms after the mail view starts", () => {
  const fake = fakeDesktopApi([account("b")]);
  const { deps, timers } = fakeDesktopDeps(fake.api);
  sessionStorage.setItem(pendingOpenKey, JSON.stringify({ folder: "", uid: 9, accountId: "b" }));
  resumePendingOpen(deps);
  resumePendingOpen(deps);
  expect(timers.map((timer) => timer.ms)).toEqual([400]);
  timers[0].run();
  expect(opened).toEqual([{ folder: "INBOX", uid: 9, accountId: "b" }]);
});

it("clicks reach the page through the host event until the listener is removed", async () => {
  const shell = heldShell();
  const fake = fakeDesktopApi([account("a")]);
  const { deps } = fakeDesktopDeps(fake.api);
  const pending = listenNotificationClicks(deps);
  shell.settleAll();
  const remove = await pending;
  shell.emit("orvanta://notification-click", { accountId: "a", uid: "3" });
  shell.emit("orvanta://notification-click", { accountId: "" });
  await flush();
  remove();
  shell.emit("orvanta://notification-click", { accountId: "a", uid: "4" });
  await flush();
  expect(opened).toEqual([{ folder: "INBOX", uid: 3, accountId: "a" }]);
  expect(shell.calls.some(({ name }) => name.startsWith("notification."))).toBe(false);
});
