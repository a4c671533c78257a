import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { loadPage } from "../../page/navigation";
import { openWorkRequest } from "../../page/open-work";
import { authLostEvent, sessionEndingEvent } from "../../page/page-events";
import { removeShell } from "../../host/shell.fake";
import { api } from "../api/api";
import { cacheList } from "../cache/cache-mail";
import { dropAllCaches, loadCacheRecord } from "../cache/cache-store";
import { registerDesktopHooks } from "../desktop-hooks";
import { getActiveAccountId, listAccounts } from "./accounts";
import { sessionsExpiredNoted } from "./session-expiry-note";
import { handleSessionLost } from "./session-loss";
import { signOutAll } from "./sign-out";
import { json, serveService, signInAccounts } from "../service.fake";

vi.mock("../../page/navigation", () => ({ loadPage: vi.fn(), replacePath: vi.fn() }));

const reasons: string[] = [];
const noteKeeping = (event: Event) => reasons.push(openWorkRequest(event).reason);
let authLost = 0;
const noteAuthLost = () => (authLost += 1);

beforeEach(() => {
  dropAllCaches();
  localStorage.clear();
  sessionStorage.clear();
  reasons.length = 0;
  authLost = 0;
  window.addEventListener(sessionEndingEvent, noteKeeping);
  window.addEventListener(authLostEvent, noteAuthLost);
});
afterEach(() => {
  window.removeEventListener(sessionEndingEvent, noteKeeping);
  window.removeEventListener(authLostEvent, noteAuthLost);
  removeShell();
  vi.mocked(loadPage).mockClear();
});

describe("one road for a lost session, from the service or from the watcher", () => {
  it.each([
    ["the service", "service", false],
    ["the watcher", "watcher", true],
  ] as const)(
    "the active account lost as %s says: its message is kept first, then a new page in the next account",
    (_case, source, cacheKept) => {
      signInAccounts("a", "b");
      cacheList("INBOX", "all", { messages: [] }, "b");
      const desktop = { clearAccountUnread: vi.fn(), configureWatcher: vi.fn() };
      const unregister = registerDesktopHooks(desktop);
      handleSessionLost("b", source);
      unregister();
      expect(desktop.clearAccountUnread).toHaveBeenCalledWith("b");
      expect(desktop.configureWatcher).toHaveBeenCalledTimes(1);
      expect(reasons).toEqual(["session-ended"]);
      expect(listAccounts().map((account) => account.accountId)).toEqual(["a"]);
      expect(getActiveAccountId()).toBe("a");
      expect(loadPage).toHaveBeenCalledWith("/inbox");
      expect(Object.keys(loadCacheRecord("b")!.lists).length > 0).toBe(cacheKept);
    },
  );

  it("another account lost: nothing of the shown one is kept or reloaded", () => {
    signInAccounts("a", "b");
    handleSessionLost("a", "watcher");
    expect(reasons).toEqual([]);
    expect(listAccounts().map((account) => account.accountId)).toEqual(["b"]);
    expect(loadPage).not.toHaveBeenCalled();
    expect(sessionsExpiredNoted()).toBe(false);
  });

  it.each(["service", "watcher"] as const)(
    "the last account lost as the %s says: its message is kept and sign-in shows",
    (source) => {
      signInAccounts("a");
      handleSessionLost("a", source);
      expect(reasons).toEqual(["session-ended"]);
      expect(authLost).toBe(1);
      expect(loadPage).not.toHaveBeenCalled();
      // For the sign-in screen of a page that loads before the event is heard.
      expect(sessionsExpiredNoted()).toBe(true);
    },
  );

  it("a late refusal for an account already gone leaves the shown account's reads alone", async () => {
    signInAccounts("a", "b");
    const service = serveService(() => undefined);
    const read = api.getMessages("INBOX");
    await vi.waitFor(() => expect(service.waiting).toHaveLength(1));
    handleSessionLost("gone", "service");
    service.waiting[0].answer(json({ messages: [{ uid: 1 }] }));
    await expect(read).resolves.toMatchObject({ messages: [{ uid: 1 }] });
    expect(reasons).toEqual([]);
  });

  it("a change refused while every account is being signed out reloads nothing", async () => {
    signInAccounts("a", "b");
    const service = serveService(() => undefined);
    const change = api.markRead("INBOX", [1], true);
    await vi.waitFor(() => expect(service.waiting).toHaveLength(1));
    const signingOut = signOutAll();
    await vi.waitFor(() => expect(service.waiting).toHaveLength(3));
    // The service ended the session; the change still on its way is refused for it.
    service.waiting[0].answer({ status: 401 });
    await expect(change).rejects.toThrow("Session expired. Please log in again.");
    expect(loadPage).not.toHaveBeenCalled();
    expect(reasons).toEqual([]);
    service.waiting.slice(1).forEach(({ answer }) => answer({ status: 204 }));
    await signingOut;
    expect(listAccounts()).toEqual([]);
  });
});
