import { beforeEach, describe, expect, it } from "vitest";
import {
  clearSessions,
  getAccountToken,
  getActiveAccountId,
  listAccounts,
  listSessions,
  removeAccount,
  removeAccountByEmail,
  saveSession,
  setActiveAccount,
  setActiveAccountByEmail,
} from "./accounts";
import { cacheRecordKey } from "../cache/cache-storage";
import { getDeviceId } from "./device-id";
import {
  accountsStorageKey,
  activeAccountStorageKey,
  legacyAccountStorageKey,
  legacyTokenStorageKey,
  tokensStorageKey,
} from "./storage-keys";

const account = (id: string, email = `${id}@example.test`) => ({ accountId: id, email, displayName: id.toUpperCase() });

beforeEach(() => {
  localStorage.clear();
});

describe("accounts and tokens", () => {
  it("falls back to the first account when the stored active id names none", () => {
    saveSession("ta", account("a"));
    saveSession("tb", account("b"));
    localStorage.setItem(activeAccountStorageKey, "gone");
    expect(getActiveAccountId()).toBe("a");
    localStorage.removeItem(activeAccountStorageKey);
    expect(getActiveAccountId()).toBe("a");
    expect(getAccountToken()).toBe("ta");
  });

  it.each([
    ["valid JSON that is not an array", '{"a":1}'],
    ["text that is not JSON", "[oops"],
  ])("reads accounts stored as %s as none", (_name, stored) => {
    localStorage.setItem(accountsStorageKey, stored);
    expect(listAccounts()).toEqual([]);
    expect(getActiveAccountId()).toBeNull();
  });

  it("unreadable tokens give no sessions and no token", () => {
    saveSession("ta", account("a"));
    localStorage.setItem(tokensStorageKey, "not json");
    expect(listSessions()).toEqual([]);
    expect(getAccountToken()).toBeNull();
  });

  it("signing in again replaces the account and moves it to the end as the active one", () => {
    saveSession("t1", account("a"));
    saveSession("tb", account("b"));
    saveSession("t2", { ...account("a"), displayName: "New" });
    expect(listAccounts().map((stored) => [stored.accountId, stored.displayName])).toEqual([
      ["b", "B"],
      ["a", "New"],
    ]);
    expect(getActiveAccountId()).toBe("a");
    expect(getAccountToken("a")).toBe("t2");
  });

  it("switching needs a stored account with a token; e-mails match trimmed and in any case", () => {
    saveSession("ta", account("a"));
    saveSession("tb", account("b", "Bee@Example.test"));
    localStorage.setItem(tokensStorageKey, JSON.stringify({ a: "ta", b: "" }));
    expect(setActiveAccount("b")).toBe(false);
    expect(setActiveAccount("nobody")).toBe(false);
    expect(getActiveAccountId()).toBe("b");
    expect(setActiveAccountByEmail("  a@EXAMPLE.test ")).toBe(true);
    expect(getActiveAccountId()).toBe("a");
  });

  it.each([
    ["the active account of three", "c", "a", { loggedOut: false, activeEmail: "a@example.test" }],
    ["a non-active account", "b", "c", { loggedOut: false, activeEmail: "c@example.test" }],
  ])("removing %s", (_name, removed, active, result) => {
    for (const id of ["a", "b", "c"]) saveSession(`t${id}`, account(id));
    expect(removeAccount(removed)).toEqual(result);
    expect(getActiveAccountId()).toBe(active);
    expect(getAccountToken(removed)).toBeNull();
    expect(listAccounts()).toHaveLength(2);
  });

  it("removing the last account deletes the active key; an unknown e-mail changes nothing", () => {
    saveSession("ta", account("a"));
    expect(removeAccountByEmail("x@example.test")).toEqual({ loggedOut: false, activeEmail: "a@example.test" });
    expect(removeAccountByEmail("A@example.test")).toEqual({ loggedOut: true, activeEmail: null });
    expect(localStorage.getItem(activeAccountStorageKey)).toBeNull();
  });

  it("keeps the device id across sign-out", () => {
    const id = getDeviceId();
    expect(id).toMatch(/^orvanta-desktop-[0-9a-z]+-[0-9a-z]{1,10}$/);
    saveSession("ta", account("a"));
    clearSessions();
    expect(listAccounts()).toEqual([]);
    expect(getDeviceId()).toBe(id);
  });
});

describe("migration from the older single-session layout", () => {
  const legacy = (token: string | null, stored: unknown) => {
    if (token !== null) localStorage.setItem(legacyTokenStorageKey, token);
    if (stored !== null) localStorage.setItem(legacyAccountStorageKey, JSON.stringify(stored));
  };
  const legacyKeysLeft = () =>
    [legacyTokenStorageKey, legacyAccountStorageKey].filter((key) => localStorage.getItem(key) !== null);

  it("moves a complete older session into the account list", () => {
    localStorage.setItem(tokensStorageKey, JSON.stringify({ other: "x" }));
    legacy("old-token", account("a"));
    expect(listSessions()).toEqual([{ account: account("a"), token: "old-token" }]);
    expect(getAccountToken("other")).toBeNull();
    expect(getActiveAccountId()).toBe("a");
    expect(legacyKeysLeft()).toEqual([]);
  });

  it("drops the older keys without touching a list that is already stored", () => {
    saveSession("tb", account("b"));
    legacy("old-token", account("a"));
    expect(listAccounts().map((stored) => stored.accountId)).toEqual(["b"]);
    expect(legacyKeysLeft()).toEqual([]);
  });

  it("drops an older account without e-mail and deletes both keys", () => {
    legacy("old-token", { accountId: "a" });
    expect(listAccounts()).toEqual([]);
    expect(legacyKeysLeft()).toEqual([]);
  });

  it("leaves an older token without an older account alone", () => {
    legacy("old-token", null);
    expect(listAccounts()).toEqual([]);
    expect(legacyKeysLeft()).toEqual([legacyTokenStorageKey]);
  });
});

describe("a full storage", () => {
  it("signing in drops cached mailboxes to make room, never the account's token", () => {
    // jsdom's quota is about five million characters, as in the web view.
    localStorage.setItem(cacheRecordKey("old"), "x".repeat(4_999_950));
    saveSession("a-token-of-some-length", account("a"));
    expect(localStorage.getItem(cacheRecordKey("old")) === null).toBe(true);
    expect(listSessions()).toEqual([{ account: account("a"), token: "a-token-of-some-length" }]);
  });
});
