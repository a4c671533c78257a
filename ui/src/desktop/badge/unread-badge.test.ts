import { afterEach, describe, expect, it } from "vitest";
import { account, fakeDesktopApi, flush, heldShell } from "../desktop.fake";
import { inboxUnread } from "./inbox-unread";
import { overlayLabel } from "./overlay-icon";
import type { Platform } from "./platform";
import { detectPlatform } from "./platform";
import { createUnreadBadge } from "./unread-badge";

afterEach(() => {
  delete window.__orvantaShell;
});

function setUp(platform: Platform = "windows", accounts = [account("a"), account("b")]) {
  const shell = heldShell();
  const fake = fakeDesktopApi(accounts);
  const drawn: string[] = [];
  const badge = createUnreadBadge({
    api: fake.api,
    platform: () => platform,
    drawIcon: async (label) => {
      drawn.push(label);
      return `png:${label}`;
    },
  });
  const overlays = () => shell.argsOf("window.set_overlay_icon").map((args) => (args as { icon: string | null }).icon);
  return { shell, fake, badge, drawn, overlays };
}

it.each([
  [1, "1"],
  [9, "9"],
  [10, "9+"],
  [57, "9+"],
  [99, "9+"],
  [100, "99+"],
  [250, "99+"],
  [0, null],
])("a total of %i is labelled %s", (total, label) => {
  expect(overlayLabel(total)).toBe(label);
});

it.each([
  ["a nested inbox", [{ name: "Work", children: [{ role: "inbox", unreadCount: 6 }] }], 6],
  ["an inbox found by its shown name", [{ name: "x", displayName: "Inbox", unreadCount: 2 }], 2],
  [
    "the first inbox, depth first",
    [
      { name: "A", children: [{ name: "INBOX", unreadCount: 1 }] },
      { name: "INBOX", unreadCount: 9 },
    ],
    1,
  ],
  ["a negative count", [{ name: "INBOX", unreadCount: -3 }], 0],
  ["a missing count", [{ name: "INBOX" }], 0],
  ["no inbox", [{ name: "Sent", unreadCount: 4 }], 0],
  ["no tree", null, 0],
])("the inbox unread count of %s", (_name, tree, count) => {
  expect(inboxUnread(tree)).toBe(count);
});

it.each([
  [{ platform: "Win32", userAgent: "" }, "windows"],
  [{ platform: "", userAgent: "Mozilla/5.0 (Windows NT 10.0)" }, "windows"],
  [{ platform: "MacIntel", userAgent: "" }, "macos"],
  [
    { platform: "Linux x86_64", userAgent: "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/605.1.15 Safari/605.1.15" },
    "other",
  ],
])("the system of %o is %s", (nav, platform) => {
  expect(detectPlatform(nav)).toBe(platform);
});

describe("repainting", () => {
  it("clears on the first repaint at 0, draws only when the label changes, and again after 0", async () => {
    const { badge, drawn, overlays } = setUp();
    badge.refreshBadgesFromCaches();
    for (const count of [12, 15, 3, 0, 3]) {
      await badge.repainted();
      badge.setAccountUnread("a", count);
    }
    await badge.repainted();
    expect(overlays()).toEqual([null, "png:9+", "png:3", null, "png:3"]);
    expect(drawn).toEqual(["9+", "3", "3"]);
  });

  it("each step reads the total when it runs, so a burst ends with the latest total", async () => {
    const { badge, overlays } = setUp();
    badge.setAccountUnread("a", 1);
    badge.setAccountUnread("b", 1);
    badge.setAccountUnread("a", 5);
    await badge.repainted();
    await flush();
    expect(overlays()).toEqual(["png:6"]);
  });

  it("a failing step does not stop the chain", async () => {
    const { badge, shell, overlays } = setUp();
    let fail = true;
    window.__orvantaShell = {
      ...window.__orvantaShell!,
      invoke: async (name, args) => {
        shell.calls.push({ name, args });
        if (name === "window.set_overlay_icon" && fail) {
          fail = false;
          throw "refused";
        }
        return null;
      },
    };
    badge.setAccountUnread("a", 2);
    await badge.repainted();
    badge.setAccountUnread("a", 4);
    await badge.repainted();
    expect(overlays()).toEqual(["png:2", "png:4"]);
  });

  it("elsewhere than on Windows the counts are sent and no overlay is set", async () => {
    const { badge, shell, overlays } = setUp("other");
    badge.setAccountUnread("a", 2.7);
    badge.clearAccountUnread("a");
    badge.clearAllUnread();
    await badge.repainted();
    expect(overlays()).toEqual([]);
    expect(shell.calls.map((call) => [call.name, call.args])).toEqual([
      ["watcher_set_unread", { accountId: "a", count: 2 }],
      ["watcher_clear_unread", { accountId: "a" }],
      ["watcher_clear_all_unread", {}],
    ]);
    expect(badge.store.get().paintedTotal).toBe(0);
  });
});

describe("counts", () => {
  it("fill from the caches, and an account no longer signed in stops counting at once", () => {
    const { badge, fake } = setUp();
    fake.state.folders.a = [{ name: "INBOX", unreadCount: 2 } as never];
    fake.state.folders.b = [{ name: "INBOX", unreadCount: 5 } as never];
    badge.setAccountUnread("b", 1);
    badge.refreshBadgesFromCaches();
    expect(badge.store.get().counts).toEqual({ a: 2, b: 1 });
    fake.state.accounts = [account("a")];
    expect(badge.total()).toBe(2);
    badge.refreshBadgesFromCaches();
    expect(badge.store.get().counts).toEqual({ a: 2 });
  });

  it("the active account takes the mail view's tree; an empty id is ignored", () => {
    const { badge } = setUp();
    badge.syncActiveBadge([{ name: "INBOX", unreadCount: 7 }]);
    badge.setAccountUnread("", 3);
    expect(badge.store.get().counts).toEqual({ a: 7 });
  });
});
