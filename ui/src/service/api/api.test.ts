import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { loadPage } from "../../page/navigation";
import { removeShell } from "../../host/shell.fake";
import { getActiveAccountId, listAccounts } from "../accounts/accounts";
import { api } from "./api";
import { bodyKey, listKey } from "../cache/cache-record";
import { cacheBody, cacheList } from "../cache/cache-mail";
import { cacheSignatures } from "../cache/cache-profile";
import { dropAllCaches, loadCacheRecord } from "../cache/cache-store";
import { registerDesktopHooks } from "../desktop-hooks";
import { apiBaseUrl } from "../request/request-core";
import { bodyText, headerOf, json, serveService, settle, signInAccounts, type ServiceFake } from "../service.fake";

vi.mock("../../page/navigation", () => ({ loadPage: vi.fn(), replacePath: vi.fn() }));

beforeEach(() => {
  dropAllCaches();
  localStorage.clear();
});

afterEach(() => {
  removeShell();
  vi.mocked(loadPage).mockClear();
});

const pathOf = (url: string) => url.slice(apiBaseUrl.length);
const lists = (id: string) => Object.keys(loadCacheRecord(id)!.lists);

describe("mail reads and the cache", () => {
  it("caches a first page under the account active when the read started", async () => {
    signInAccounts("a", "b");
    const service = serveService(() => undefined);
    const read = api.getMessages("Projects/2024 Q1", 1, "unread");
    await settle();
    localStorage.setItem("orvanta.desktop.activeAccountId", "a");
    service.waiting[0].answer(json({ messages: [{ uid: 1 }] }));
    await read;
    expect(pathOf(service.requests[0].url)).toBe("/messages?folder=Projects%2F2024%20Q1&page=1&filter=unread");
    expect(lists("b")).toEqual([listKey("Projects/2024 Q1", "unread")]);
    expect(lists("a")).toEqual([]);
  });

  it("keeps no later pages, no failed message and caches by the folder the answer names", async () => {
    signInAccounts("a");
    const service = serveService((request) => {
      const path = pathOf(request.url);
      if (path.startsWith("/messages")) return json({ messages: [{ uid: 3 }] });
      if (path.startsWith("/message/uuid/")) return json({ uid: 9, folder: "Archive", subject: "s" });
      return json({ uid: 5, error: true });
    });
    await api.getMessages("INBOX", 2);
    await expect(api.getMessage(5, "INBOX")).resolves.toEqual({ uid: 5, error: true });
    await api.getMessageByUuid("u 1", "INBOX");
    expect(service.requests.map((request) => pathOf(request.url))).toEqual([
      "/messages?folder=INBOX&page=2",
      "/message/5?folder=INBOX&safe=1",
      "/message/uuid/u%201?safe=1&folder=INBOX",
    ]);
    expect(lists("a")).toEqual([]);
    expect(Object.keys(loadCacheRecord("a")!.bodies)).toEqual([bodyKey("Archive", 9)]);
  });

  it("moving drops both folders' pages and the moved bodies; starring only the favourites", async () => {
    signInAccounts("a");
    serveService(() => json({ ok: true }));
    for (const folder of ["INBOX", "Archive", "Sent", "__favorites"]) {
      cacheList(folder, "all", { messages: [] });
      cacheList(folder, "unread", { messages: [] });
    }
    cacheBody("INBOX", 1, { uid: 1 });
    cacheBody("INBOX", 2, { uid: 2 });
    await api.moveMessages("INBOX", [1], "Archive");
    expect(lists("a")).toEqual([
      listKey("Sent"),
      listKey("Sent", "unread"),
      listKey("__favorites"),
      listKey("__favorites", "unread"),
    ]);
    expect(Object.keys(loadCacheRecord("a")!.bodies)).toEqual([bodyKey("INBOX", 2)]);
    await api.flagMessages("Sent", [4], ["\\Flagged"]);
    expect(lists("a")).toEqual([listKey("Sent"), listKey("Sent", "unread")]);
  });

  it("hands each folder tree's inbox count to the desktop integration", async () => {
    signInAccounts("a");
    const setAccountUnreadFromFolders = vi.fn();
    const unregister = registerDesktopHooks({ setAccountUnreadFromFolders });
    const folders = [{ name: "INBOX", unreadCount: 2 }];
    serveService(() => json(folders));
    await api.getFolders();
    unregister();
    expect(setAccountUnreadFromFolders).toHaveBeenCalledExactlyOnceWith("a", folders);
    expect(loadCacheRecord("a")!.folders).toEqual(folders);
  });

  it("a record that holds only bodies hydrates nothing", () => {
    signInAccounts("a");
    cacheBody("INBOX", 1, { uid: 1 });
    expect(api.hydratePersistentCache()).toBeNull();
    cacheList("INBOX", "", { messages: [] });
    expect(api.hydratePersistentCache()?.lists).toHaveProperty([listKey("INBOX")]);
  });
});

describe("accounts on this device", () => {
  it("switching cancels pending reads even when the account cannot be switched to", async () => {
    signInAccounts("a", "b");
    localStorage.setItem("orvanta.desktop.tokens.v2", JSON.stringify({ b: "token-b" }));
    serveService(() => undefined);
    const read = api.getFolders().catch((failure: Error) => failure);
    await settle();
    expect(api.switchWebmailAccountLocal("A@example.test")).toBe(false);
    expect(await read).toMatchObject({ name: "AbortError", message: "Request cancelled" });
    expect(getActiveAccountId()).toBe("b");
  });

  it.each<[string, string, boolean]>([
    ["another account", "a@example.test", false],
    ["the active account", "b@example.test", true],
  ])("removing %s cancels the pending reads only when it is the active one", async (_name, email, cancels) => {
    signInAccounts("a", "b");
    const service = serveService((request) => (request.url.endsWith("/logout") ? { status: 204 } : undefined));
    const read = api.getFolders().catch((failure: Error) => failure);
    await settle();
    api.removeWebmailAccount(email);
    await settle();
    for (const { answer } of service.waiting) answer(json([{ name: "INBOX" }]));
    expect(await read).toEqual(
      cancels ? expect.objectContaining({ message: "Request cancelled" }) : [{ name: "INBOX" }],
    );
  });

  it("removing one of two accounts keeps the other's cache and signs the removed one out", async () => {
    signInAccounts("a", "b");
    cacheList("INBOX", "", { messages: [] }, "a");
    cacheList("INBOX", "", { messages: [] }, "b");
    const hooks = { configureWatcher: vi.fn(), refreshBadgesFromCaches: vi.fn(), clearAccountUnread: vi.fn() };
    const unregister = registerDesktopHooks(hooks);
    const service = serveService(() => ({ status: 204 }));
    expect(api.removeWebmailAccount(" B@Example.test ")).toEqual({
      success: true,
      loggedOut: false,
      activeEmail: "a@example.test",
    });
    await settle();
    unregister();
    expect(lists("a")).toEqual([listKey("INBOX")]);
    expect(lists("b")).toEqual([]);
    expect(headerOf(service.requests[0], "Authorization")).toBe("Bearer token-b");
    expect(hooks.clearAccountUnread).toHaveBeenCalledWith("b");
    expect(hooks.configureWatcher).toHaveBeenCalledTimes(1);
    expect(hooks.refreshBadgesFromCaches).toHaveBeenCalledTimes(1);
  });

  it("removing the only account ends at sign-in with an empty cache", () => {
    signInAccounts("a");
    cacheList("INBOX", "", { messages: [] });
    serveService(() => ({ status: 204 }));
    const authLost = vi.fn();
    window.addEventListener("orvanta:auth-lost", authLost);
    expect(api.removeWebmailAccount("a@example.test")).toEqual({ success: true, loggedOut: true, activeEmail: null });
    window.removeEventListener("orvanta:auth-lost", authLost);
    expect(authLost).toHaveBeenCalledTimes(1);
    expect(localStorage.getItem("orvanta.desktop.mailcache.v1:a")).toBeNull();
    expect(api.getWebmailAccounts()).toEqual({ accounts: [], csrfToken: "local-account" });
  });
});

describe("settings and signatures", () => {
  it("a signature list that raced a deletion gives the cached list", async () => {
    signInAccounts("a");
    cacheSignatures([
      { id: 1, body: "one" },
      { id: 2, body: "two" },
    ]);
    const service = serveService((request) => (request.method === "DELETE" ? json({ ok: true }) : undefined));
    const listed = api.getSignatures();
    await settle();
    await api.deleteSignature(2);
    service.waiting[0].answer(
      json([
        { id: 1, body: "one" },
        { id: 2, body: "two" },
      ]),
    );
    await expect(listed).resolves.toEqual([{ id: 1, body: "one" }]);
    expect(api.peekSignatures()).toEqual([{ id: 1, body: "one" }]);
  });

  it("overlapping refreshes share one pair of requests; a failed user read still caches the list", async () => {
    signInAccounts("a");
    const service = serveService((request) =>
      pathOf(request.url) === "/user" ? json({ error: "x" }, 500) : json([{ id: 3, body: "s" }]),
    );
    const [first, second] = await Promise.all([api.refreshSignatures(), api.refreshSignatures()]);
    expect(first).toEqual([{ id: 3, body: "s" }]);
    expect(second).toBe(first);
    expect(service.requests.map((request) => pathOf(request.url)).sort()).toEqual(["/signatures", "/user"]);
    expect(api.peekSignatures()).toEqual([{ id: 3, body: "s" }]);
  });

  it("a refresh cancelled by an account switch is not shared with the switch's own refresh", async () => {
    signInAccounts("a", "b");
    const service = serveService(() => undefined);
    const cancelled = api.refreshSignatures().catch((failure: Error) => failure);
    await settle();
    api.switchWebmailAccountLocal("a@example.test");
    const refreshed = api.refreshSignatures();
    await settle();
    for (const { request, answer } of service.waiting.slice(2)) {
      answer(pathOf(request.url) === "/signatures" ? json([{ id: 7, body: "a's" }]) : json({}));
    }
    expect(await cancelled).toMatchObject({ message: "Request cancelled" });
    await expect(refreshed).resolves.toEqual([{ id: 7, body: "a's" }]);
    expect(service.requests.slice(2).map((request) => headerOf(request, "Authorization"))).toEqual([
      "Bearer token-a",
      "Bearer token-a",
    ]);
  });

  it("a new default signature leaves exactly one default", async () => {
    signInAccounts("a");
    cacheSignatures([{ id: 1, body: "one", isDefault: true }]);
    serveService(() => json({ id: 2, name: "n", body: "two", isDefault: true }));
    await api.createSignature({ name: "n", body: "two", isDefault: true });
    expect(
      api
        .peekSignatures()
        .filter((signature) => signature.isDefault)
        .map((signature) => signature.id),
    ).toEqual([2]);
  });

  it("updatePreferences caches default ids only when sent, preferring the answer's value", async () => {
    signInAccounts("a");
    serveService(() => json({ theme: "dark" }));
    await api.updatePreferences({ theme: "dark" });
    expect(api.peekSignatureDefaults()).toEqual({ internalId: null, externalId: null });
    expect(loadCacheRecord("a")!.preferences).toEqual({ theme: "dark" });
    await api.updatePreferences({ defaultExternalSignatureId: 7 });
    expect(api.peekSignatureDefaults()).toEqual({ internalId: null, externalId: 7 });
    expect(loadCacheRecord("a")!.preferences).toEqual({ theme: "dark", defaultExternalSignatureId: 7 });
  });

  it("sends the documented requests", async () => {
    signInAccounts("a");
    const answers: Record<string, unknown> = {
      "/labels": { id: 1, name: "Work" },
      "/contacts": [],
      "/contacts?q=an%20na": [],
    };
    const service = serveService((request) => json(answers[pathOf(request.url)] ?? {}));
    await api.getContacts();
    await api.getContacts("an na");
    await api.createLabel({ name: "Work", color: "#0485F7", extra: 1 } as { name: string; color: string });
    await api.getQuota();
    await api.clearCache();
    expect(service.requests.map((request) => [request.method, pathOf(request.url), bodyText(request)])).toEqual([
      ["GET", "/contacts", ""],
      ["GET", "/contacts?q=an%20na", ""],
      ["POST", "/labels", '{"name":"Work","color":"#0485F7"}'],
      ["GET", "/quota", ""],
      ["POST", "/cache/clear", ""],
    ]);
  });
});

describe("sending", () => {
  const form = (withFile: boolean) => {
    const data = new FormData();
    data.append("to", "b@example.test");
    data.append("subject", "Hi");
    data.append("body", "Line one\nline two");
    if (withFile) data.append("attachments[]", new File(["%PDF-1"], 'report "Q1".pdf', { type: "application/pdf" }));
    return data;
  };
  let service: ServiceFake;

  it("sends JSON of the text fields without a file", async () => {
    signInAccounts("a");
    service = serveService(() => json({ ok: true }));
    await api.sendMessage(form(false));
    const [request] = service.requests;
    expect(request).toMatchObject({ method: "POST", maxRedirections: 0, connectTimeout: 60000 });
    expect(request.url.endsWith("/api/mobile/mail/send")).toBe(true);
    expect(headerOf(request, "Content-Type")).toBe("application/json");
    expect(JSON.parse(bodyText(request))).toEqual({ to: "b@example.test", subject: "Hi", body: "Line one\nline two" });
  });

  it("sends multipart bytes with a file, every entry in form order", async () => {
    signInAccounts("a");
    for (const folder of ["Sent", "INBOX", "Drafts", "Trash"]) cacheList(folder, "", { messages: [] });
    service = serveService(() => ({ status: 200 }));
    const answer = await api.sendMessage(form(true));
    expect(answer.ok).toBe(true);
    const [request] = service.requests;
    const boundary = headerOf(request, "Content-Type")!.match(/^multipart\/form-data; boundary=(.+)$/)![1];
    expect(bodyText(request)).toBe(
      [
        `--${boundary}`,
        'Content-Disposition: form-data; name="to"',
        "",
        "b@example.test",
        `--${boundary}`,
        'Content-Disposition: form-data; name="subject"',
        "",
        "Hi",
        `--${boundary}`,
        'Content-Disposition: form-data; name="body"',
        "",
        "Line one\nline two",
        `--${boundary}`,
        'Content-Disposition: form-data; name="attachments[]"; filename="report %22Q1%22.pdf"',
        "Content-Type: application/pdf",
        "",
        "%PDF-1",
        `--${boundary}--`,
        "",
      ].join("\r\n"),
    );
    expect(headerOf(request, "Authorization")).toBe("Bearer token-a");
    expect(lists("a")).toEqual([listKey("Trash")]);
  });

  it("signs the account out locally without a request when it has no token", async () => {
    signInAccounts("a");
    localStorage.setItem("orvanta.desktop.tokens.v2", "{}");
    service = serveService();
    await expect(api.sendMessage(form(false))).rejects.toThrow("Session expired. Please log in again.");
    expect(service.requests).toEqual([]);
    expect(listAccounts()).toEqual([]);
  });

  it.each<[string, () => unknown, string]>([
    ["the service's error", () => json({ error: " Mailbox full " }, 422), "Mailbox full"],
    ["a short plain body", () => ({ status: 500, body: "Relay down" }), "Relay down"],
    ["an HTML page", () => ({ status: 502, body: "<html></html>" }), "Failed to send message."],
    ["an empty body", () => ({ status: 500 }), "Failed to send message."],
  ])("fails with %s", async (_name, respond, message) => {
    signInAccounts("a");
    serveService(respond as Parameters<typeof serveService>[0]);
    // The whole text, not a part of it: a wrapped or prefixed text is a different one.
    await expect(api.sendMessage(form(false))).rejects.toThrow(new Error(message));
  });

  it("a send still uploading after many minutes is not given up by the interface", async () => {
    vi.useFakeTimers();
    try {
      signInAccounts("a");
      service = serveService(() => undefined);
      const sent = api.sendMessage(form(true));
      await vi.advanceTimersByTimeAsync(30 * 60_000);
      expect(service.fake.argsOf("http.fetch_cancel")).toEqual([]);
      service.waiting[0].answer({ status: 200 });
      await expect(sent).resolves.toMatchObject({ ok: true });
    } finally {
      vi.useRealTimers();
    }
  });

  it("a 302 answer ends the session of the account that sent", async () => {
    signInAccounts("a", "b");
    serveService(() => ({ status: 302 }));
    await expect(api.sendMessage(form(false))).rejects.toThrow("Session expired. Please log in again.");
    expect(listAccounts().map((account) => account.accountId)).toEqual(["a"]);
    expect(loadPage).toHaveBeenCalledWith("/inbox");
  });
});
