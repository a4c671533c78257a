import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { createUnreadBadge } from "../badge/unread-badge";
import { account, fakeDesktopApi, fakeDesktopDeps, flush, heldShell } from "../desktop.fake";
import { setAccountNotify } from "../notifications/notification-prefs";
import { setLocale, translate } from "../../i18n";
import { loadDictionary } from "../../i18n/loaded-dictionaries";
import { createWatcherBridge } from "./watcher-bridge";
import type { WatchConfig } from "./watch-config";

const running: { stopDesktopBridge(): void }[] = [];

function setUp(accounts = [account("a"), account("b")], active = "a") {
  const shell = heldShell();
  const fake = fakeDesktopApi(accounts, active);
  const { deps, location } = fakeDesktopDeps(fake.api);
  const badge = createUnreadBadge({ api: fake.api, platform: () => "other" });
  const bridge = createWatcherBridge(deps, badge);
  running.push(bridge);
  const configs = () => shell.argsOf("watcher_configure").map((args) => (args as { config: WatchConfig }).config);
  return { shell, fake, deps, location, badge, bridge, configs };
}

beforeEach(() => localStorage.clear());
afterEach(() => {
  running.splice(0).forEach((bridge) => bridge.stopDesktopBridge());
  delete window.__orvantaShell;
});

describe("starting and stopping", () => {
  // Each row runs its steps, then lets every subscription complete.
  const rows: { name: string; steps: ("start" | "stop")[]; live: number; configs: boolean[] }[] = [
    { name: "a start configures once its five subscriptions are in place", steps: ["start"], live: 5, configs: [true] },
    {
      name: "a stop before the subscriptions complete keeps none and configures once, disabled",
      steps: ["start", "stop"],
      live: 0,
      configs: [false],
    },
    {
      name: "stop and start again: only the current start keeps its subscriptions and configures",
      steps: ["start", "stop", "start"],
      live: 5,
      configs: [false, true],
    },
    { name: "a second start while started does nothing", steps: ["start", "start"], live: 5, configs: [true] },
    { name: "a stop while stopped sends nothing", steps: ["stop"], live: 0, configs: [] },
  ];
  it.each(rows)("$name", async ({ steps, live, configs: expected }) => {
    const { shell, bridge, configs } = setUp();
    for (const step of steps) (step === "start" ? bridge.startDesktopBridge : bridge.stopDesktopBridge)();
    shell.settleAll();
    await flush();
    expect(shell.live()).toHaveLength(live);
    expect(configs().map((config) => config.accounts.length > 0)).toEqual(expected);
  });

  it("a stop removes the held subscriptions and the window listeners", async () => {
    const { shell, bridge } = setUp();
    bridge.startDesktopBridge();
    shell.settleAll();
    await flush();
    window.dispatchEvent(new Event("focus"));
    bridge.stopDesktopBridge();
    window.dispatchEvent(new Event("focus"));
    await flush();
    expect(shell.live()).toHaveLength(0);
    expect(shell.argsOf("watcher_poll_now")).toHaveLength(1);
  });

  it("a subscription the host refuses is left out and the others work", async () => {
    const { shell, bridge, configs } = setUp();
    bridge.startDesktopBridge();
    shell.subscriptions[0].fail();
    shell.subscriptions.slice(1).forEach((subscription) => subscription.settle());
    await flush();
    expect(configs()).toHaveLength(1);
    bridge.stopDesktopBridge();
    expect(shell.subscriptions.slice(1).every((subscription) => subscription.removed)).toBe(true);
  });
});

describe("the configuration sent", () => {
  it("carries every session, the switches, the interval and the labels", async () => {
    const { shell, bridge, configs, deps } = setUp();
    deps.checkIntervalMinutes = () => 5;
    localStorage.setItem("orvanta.desktop.notifications.enabled", "0");
    setAccountNotify("b", false);
    bridge.startDesktopBridge();
    shell.settleAll();
    await flush();
    expect(configs().at(-1)).toEqual({
      baseUrl: "http://127.0.0.1:9",
      enabled: false,
      intervalSecs: 300,
      accounts: [
        { accountId: "a", email: "a@mail.test", token: "token-a", notify: true },
        { accountId: "b", email: "b@mail.test", token: "token-b", notify: false },
      ],
      labels: { newMessage: "New message", noSubject: "(no subject)", summary: "{count} new messages" },
    });
  });

  it("is sent again on the account switches and the check interval, with the interval read afresh", async () => {
    const { shell, bridge, configs, deps } = setUp();
    bridge.startDesktopBridge();
    shell.settleAll();
    await flush();
    deps.checkIntervalMinutes = () => 10;
    window.dispatchEvent(new CustomEvent("orvanta:check-interval", { detail: { minutes: 1 } }));
    setAccountNotify("a", false);
    await flush();
    expect(
      configs()
        .slice(1)
        .map((config) => [config.intervalSecs, config.accounts[0].notify]),
    ).toEqual([
      [600, true],
      [600, false],
    ]);
  });

  it("a global switch that cannot be read sends nothing", async () => {
    const { shell, bridge, configs } = setUp();
    bridge.startDesktopBridge();
    const getItem = Storage.prototype.getItem;
    // Only the global switch: every other read works, so nothing else can stop the send.
    Storage.prototype.getItem = function (this: Storage, key: string) {
      if (key === "orvanta.desktop.notifications.enabled") throw new Error("storage refused");
      return getItem.call(this, key);
    };
    try {
      shell.settleAll();
      await flush();
    } finally {
      Storage.prototype.getItem = getItem;
    }
    expect(configs()).toHaveLength(0);
  });
});

describe("the watcher's events", () => {
  async function started(active = "a", accounts = [account("a"), account("b")]) {
    const setup = setUp(accounts, active);
    setup.bridge.startDesktopBridge();
    setup.shell.settleAll();
    await flush();
    return setup;
  }

  it("a folder tree is cached, counted and announced", async () => {
    const { shell, fake } = await started();
    const updated: unknown[] = [];
    window.addEventListener("orvanta:accounts-updated", (event) => updated.push((event as CustomEvent).detail));
    shell.emit("orvanta://folders", { accountId: "b", folders: [{ name: "INBOX", unreadCount: 4 }] });
    shell.emit("orvanta://folders", { accountId: "b", folders: "not a tree" });
    // A folder of the wrong shape would be kept and drawn at the next start.
    shell.emit("orvanta://folders", { accountId: "b", folders: [{ name: 5, unreadCount: "many" }] });
    expect(fake.state.folders.b).toEqual([{ name: "INBOX", unreadCount: 4 }]);
    expect(shell.argsOf("watcher_set_unread")).toEqual([{ accountId: "b", count: 4 }]);
    expect(updated).toEqual([{ accountId: "b" }]);
  });

  it("a page is cached for another account only, with the members it lacks filled in", async () => {
    const { shell, fake } = await started();
    shell.emit("orvanta://messages", { accountId: "a", folder: "INBOX", list: { messages: [{ uid: 1 }] } });
    shell.emit("orvanta://messages", { accountId: "b", folder: "INBOX", list: { messages: [{ uid: 1 }, { uid: 2 }] } });
    shell.emit("orvanta://messages", { accountId: "b", folder: "", list: { messages: [] } });
    expect(fake.state.lists).toEqual([
      {
        accountId: "b",
        folder: "INBOX",
        filter: "all",
        page: { messages: [{ uid: 1 }, { uid: 2 }], totalPages: 1, total: 2, unreadCount: 0 },
      },
    ]);
  });

  it("new mail is announced to the view and asks for attention", async () => {
    const { shell } = await started();
    const announced: unknown[] = [];
    window.addEventListener("orvanta:new-mail", (event) => announced.push((event as CustomEvent).detail));
    shell.emit("orvanta://new-mail", { accountId: "b", email: "b@mail.test" });
    expect(announced).toEqual([{ accountId: "b", email: "b@mail.test", folder: "INBOX", count: 0 }]);
    expect(shell.argsOf("window.request_user_attention")).toEqual([{ kind: "informational" }]);
  });

  // The account with an empty id is signed in, so only the payload's own check keeps it when the
  // event names no account.
  it.each([
    ["an account", { accountId: "b" }, ["b"]],
    ["no account id", {}, []],
    ["an account id that is no text", { accountId: 7 }, []],
    ["an empty account id", { accountId: "" }, []],
  ])(
    "a lost session naming %s goes to the service client's sign-out of lost sessions",
    async (_case, payload, handed) => {
      const { shell, fake } = await started("a", [account("a"), account("b"), account("")]);
      shell.emit("orvanta://session-lost", payload);
      await flush();
      expect(fake.api.signOutLostSession.mock.calls).toEqual(handed.map((id) => [id]));
    },
  );

  it("a prefetched message is cached under its folder and uid; an incomplete one is dropped", async () => {
    const { shell, fake } = await started();
    const message = { uid: 9, subject: "Hi" };
    shell.emit("orvanta://message-prefetched", { accountId: "b", folder: "INBOX", uid: 9, message });
    shell.emit("orvanta://message-prefetched", { accountId: "b", folder: "INBOX", message });
    shell.emit("orvanta://message-prefetched", { accountId: "b", uid: 9, message });
    shell.emit("orvanta://message-prefetched", { folder: "INBOX", uid: 9, message });
    shell.emit("orvanta://message-prefetched", { accountId: "b", folder: "INBOX", uid: 9 });
    expect(fake.state.bodies).toEqual([{ accountId: "b", folder: "INBOX", uid: 9, message }]);
  });
});

describe("the interface language", () => {
  afterEach(() => setLocale("en"));

  it("a change while running sends the labels again in the new language; stopped, nothing is sent", async () => {
    await loadDictionary("ru");
    const { shell, bridge, configs, deps } = setUp();
    deps.translate = translate;
    bridge.startDesktopBridge();
    shell.settleAll();
    await flush();
    setLocale("ru");
    await flush();
    expect(configs().map((config) => config.labels)).toEqual([
      { newMessage: "New message", noSubject: "(no subject)", summary: "{count} new messages" },
      { newMessage: "Новое письмо", noSubject: "(без темы)", summary: "Новых писем: {count}" },
    ]);
    bridge.stopDesktopBridge();
    setLocale("en");
    await flush();
    expect(configs()).toHaveLength(3);
  });
});

it("sends the labels in the interface language of the moment, the count placeholder untouched", async () => {
  const { shell, bridge, configs, deps } = setUp();
  bridge.startDesktopBridge();
  deps.translate = (key, params) => `ru:${key}${params ? "+params" : ""}`;
  shell.settleAll();
  await flush();
  expect(configs()[0].labels).toEqual({
    newMessage: "ru:New message",
    noSubject: "ru:(no subject)",
    summary: "ru:{count} new messages",
  });
});
