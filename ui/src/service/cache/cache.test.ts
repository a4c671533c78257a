import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { cachedInboxUnread, listAccountSummaries } from "./account-summaries";
import { removeAccount } from "../accounts/accounts";
import {
  bodyKey,
  emptyCacheRecord,
  labelFolderName,
  listKey,
  readCacheRecord,
  type MailCacheRecord,
} from "./cache-record";
import { cacheBody, cacheLabels, cacheList, getCachedBody, removeCachedLabel } from "./cache-mail";
import { cacheUser } from "./cache-profile";
import { cacheRecordKey } from "./cache-storage";
import {
  cacheBudgetChars,
  cacheRecordFor,
  dropAllCaches,
  flushCache,
  loadCacheRecord,
  updateCache,
} from "./cache-store";
import { trimCacheRecord } from "./cache-trim";
import { resolveComposeSignature } from "./compose-signature";
import type { Signature } from "../records";
import { signInAccounts } from "../service.fake";

beforeEach(() => {
  dropAllCaches();
  localStorage.clear();
});

afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

const page = (n: number) => ({ messages: [{ uid: n, subject: `m${n}` }] });
const stored = (id: string): MailCacheRecord => readCacheRecord(localStorage.getItem(cacheRecordKey(id)));

describe("reading a stored record", () => {
  it("keeps the valid members and defaults the rest", () => {
    const record = readCacheRecord(
      JSON.stringify({
        folders: { not: "a list" },
        labels: [{ id: 1, name: "Work" }],
        defaultInternalId: -3,
        quota: null,
        user: "x",
      }),
    );
    expect(record).toEqual({ ...emptyCacheRecord(), labels: [{ id: 1, name: "Work" }] });
    expect(readCacheRecord("{not json")).toEqual(emptyCacheRecord());
  });
});

describe("bounds", () => {
  it("a 49th list drops the one stored first, even when it was stored again since; the order survives storage", () => {
    signInAccounts("a");
    for (let n = 1; n <= 48; n += 1) cacheList(`F${n}`, "", page(n));
    cacheList("F1", "all", page(100));
    expect(Object.keys(loadCacheRecord("a")!.lists)).toHaveLength(48);
    flushCache();
    expect(Object.keys(stored("a").lists)[0]).toBe(listKey("F1", "all"));
    cacheList("F49", "unread", page(49));
    const keys = Object.keys(loadCacheRecord("a")!.lists);
    expect(keys).toHaveLength(48);
    expect(keys[0]).toBe(listKey("F2"));
    expect(keys.at(-1)).toBe(listKey("F49", "unread"));
  });

  it("a page without counts gets the defaults", () => {
    signInAccounts("a");
    cacheList("INBOX", "unread", { messages: [{ uid: 1 }, { uid: 2 }] });
    expect(loadCacheRecord("a")!.lists[listKey("INBOX", "unread")]).toMatchObject({
      totalPages: 1,
      total: 2,
      unreadCount: 0,
    });
  });

  it("a 41st body drops the oldest; a failed read is never kept", () => {
    vi.useFakeTimers();
    signInAccounts("a");
    for (let uid = 1; uid <= 41; uid += 1) {
      vi.setSystemTime(uid === 1 ? 5000 : uid * 10);
      cacheBody("INBOX", uid, { uid, subject: "s" });
    }
    cacheBody("INBOX", 99, { uid: 99, error: true });
    const keys = Object.keys(loadCacheRecord("a")!.bodies);
    expect(keys).toHaveLength(40);
    expect(keys).toContain(bodyKey("INBOX", 1));
    expect(keys).not.toContain(bodyKey("INBOX", 2));
    expect(getCachedBody(99, "INBOX")).toBeNull();
  });

  const body = (savedAt: number, size: number) => ({ savedAt, message: { uid: savedAt, htmlBody: "b".repeat(size) } });

  it("trims the oldest bodies first and keeps the lists", () => {
    const record = emptyCacheRecord();
    record.lists[listKey("INBOX")] = { messages: [], totalPages: 1, total: 0, unreadCount: 0 };
    // Twelve bodies of about 50,000 characters, stored newest first.
    for (let n = 1; n <= 12; n += 1) record.bodies[bodyKey("INBOX", n)] = body(13 - n, 50_000);
    trimCacheRecord(record, 3_000_000);
    expect(Object.values(record.bodies).map((kept) => kept.savedAt)).toEqual([12, 11]);
    expect(Object.keys(record.lists)).toHaveLength(1);
  });

  it("keeps eight lists and gives up the user's photo last", () => {
    const record = emptyCacheRecord();
    record.user = { ...readCacheRecord(JSON.stringify({ user: { email: "a@x", photo: "data:p" } })).user! };
    for (let n = 1; n <= 8; n += 1)
      record.lists[listKey(`F${n}`)] = { messages: [], totalPages: 1, total: 0, unreadCount: 0 };
    trimCacheRecord(record, 2_600_000);
    expect(Object.keys(record.lists)).toHaveLength(8);
    expect(record.user.photo).toBe("");
  });
});

describe("a start", () => {
  it("reads each stored record once: the mail view's snapshot, the rail's summaries and the first write-back", () => {
    for (const id of ["a", "b"]) {
      localStorage.setItem(
        cacheRecordKey(id),
        JSON.stringify({ folders: [{ name: "INBOX", unreadCount: 2 }], lists: {} }),
      );
    }
    signInAccounts("a", "b");
    const getItem = vi.spyOn(Storage.prototype, "getItem");
    expect(cacheRecordFor()?.folders).toHaveLength(1);
    expect(listAccountSummaries().map((summary) => summary.unreadCount)).toEqual([2, 2]);
    cacheList("INBOX", "all", page(1));
    flushCache();
    const reads = (id: string) => getItem.mock.calls.filter(([key]) => key === cacheRecordKey(id)).length;
    expect([reads("a"), reads("b")]).toEqual([1, 1]);
    expect(Object.keys(stored("b").lists)).toEqual([listKey("INBOX", "all")]);
  });
});

describe("write-back", () => {
  it("several changes before a flush cost one write, after a 400 ms timer without idle callbacks", () => {
    vi.useFakeTimers();
    vi.stubGlobal("requestIdleCallback", undefined);
    signInAccounts("a");
    const setItem = vi.spyOn(Storage.prototype, "setItem");
    cacheList("INBOX", "", page(1));
    cacheBody("INBOX", 1, { uid: 1 });
    vi.advanceTimersByTime(399);
    expect(localStorage.getItem(cacheRecordKey("a"))).toBeNull();
    vi.advanceTimersByTime(1);
    expect(setItem.mock.calls.filter(([key]) => key === cacheRecordKey("a"))).toHaveLength(1);
    expect(Object.keys(stored("a").bodies)).toEqual([bodyKey("INBOX", 1)]);
    vi.unstubAllGlobals();
  });

  it("asks for an idle callback with a 2,000 ms time-out where there is one", () => {
    const requestIdleCallback = vi.fn();
    vi.stubGlobal("requestIdleCallback", requestIdleCallback);
    signInAccounts("a");
    cacheList("INBOX", "", page(1));
    cacheList("Sent", "", page(2));
    expect(requestIdleCallback).toHaveBeenCalledExactlyOnceWith(expect.any(Function), { timeout: 2000 });
    requestIdleCallback.mock.calls[0][0]();
    expect(Object.keys(stored("a").lists)).toHaveLength(2);
    vi.unstubAllGlobals();
  });

  it("flushes when the page is hidden away", () => {
    signInAccounts("a");
    cacheList("INBOX", "", page(1));
    window.dispatchEvent(new Event("pagehide"));
    expect(Object.keys(stored("a").lists)).toEqual([listKey("INBOX")]);
  });

  it("a refused write stores the record without bodies; a second refusal removes the outdated one", () => {
    signInAccounts("a");
    cacheList("INBOX", "", page(1));
    flushCache();
    const original = Storage.prototype.setItem;
    let refusals = 1;
    vi.spyOn(Storage.prototype, "setItem").mockImplementation(function (this: Storage, key: string, value: string) {
      if (key.startsWith("orvanta.desktop.mailcache.v1:") && refusals-- > 0)
        throw new DOMException("full", "QuotaExceededError");
      original.call(this, key, value);
    });
    cacheBody("INBOX", 1, { uid: 1 });
    flushCache();
    expect(loadCacheRecord("a")!.bodies).toEqual({});
    expect(Object.keys(stored("a").lists)).toEqual([listKey("INBOX")]);
    refusals = 2;
    cacheList("Sent", "", page(2));
    flushCache();
    expect(localStorage.getItem(cacheRecordKey("a"))).toBeNull();
    expect(Object.keys(loadCacheRecord("a")!.lists)).toHaveLength(2);
  });

  it("writes nothing for an account that is no longer signed in", () => {
    signInAccounts("a", "b");
    cacheList("INBOX", "", page(1), "b");
    removeAccount("b");
    cacheList("INBOX", "", page(2), "b");
    flushCache();
    expect(localStorage.getItem(cacheRecordKey("b"))).toBeNull();
  });

  it("keeps all accounts' records together inside the budget", () => {
    signInAccounts("a", "b");
    for (const id of ["a", "b"]) {
      for (let uid = 1; uid <= 20; uid += 1) cacheBody("INBOX", uid, { uid, htmlBody: "x".repeat(100_000) }, id);
    }
    flushCache();
    const total = ["a", "b"].reduce((sum, id) => sum + (localStorage.getItem(cacheRecordKey(id))?.length ?? 0), 0);
    expect(total).toBeLessThanOrEqual(cacheBudgetChars);
    expect(Object.keys(stored("a").bodies).length).toBeGreaterThan(10);
    expect(Object.keys(stored("b").bodies).length).toBeGreaterThan(10);
  });

  it("a record stored for an earlier, smaller set of accounts is trimmed when another joins", () => {
    signInAccounts("a");
    for (let uid = 1; uid <= 24; uid += 1) cacheBody("INBOX", uid, { uid, htmlBody: "x".repeat(100_000) });
    flushCache();
    expect(localStorage.getItem(cacheRecordKey("a"))!.length).toBeGreaterThan(cacheBudgetChars / 2);
    signInAccounts("b");
    for (let uid = 1; uid <= 20; uid += 1) cacheBody("INBOX", uid, { uid, htmlBody: "y".repeat(100_000) });
    flushCache();
    expect(localStorage.getItem(cacheRecordKey("a"))!.length).toBeLessThanOrEqual(cacheBudgetChars / 2);
  });

  it("updateCache without an account key writes to the active account", () => {
    signInAccounts("a", "b");
    updateCache((record) => {
      record.profileSignature = "sig";
    });
    expect(loadCacheRecord("b")!.profileSignature).toBe("sig");
    expect(loadCacheRecord("a")!.profileSignature).toBe("");
  });
});

describe("labels, summaries and signatures", () => {
  it("removing a label drops its pages and bodies; a label gone from the list too", () => {
    signInAccounts("a");
    for (const id of [3, 4]) {
      cacheList(labelFolderName(id), "all", page(1));
      cacheList(labelFolderName(id), "unread", page(1));
      cacheBody(labelFolderName(id), 7, { uid: 7 });
    }
    cacheBody("__label_33", 7, { uid: 7 });
    cacheLabels([
      { id: 3, name: "A" },
      { id: 4, name: "B" },
    ]);
    removeCachedLabel(3);
    cacheLabels([{ id: 5, name: "C" }]);
    const record = loadCacheRecord("a")!;
    expect(Object.keys(record.lists)).toEqual([]);
    expect(Object.keys(record.bodies)).toEqual([bodyKey("__label_33", 7)]);
  });

  it("summaries take names and counts from the caches", () => {
    signInAccounts("a", "b");
    cacheUser({ name: "Anna", photo: "data:x" }, "a");
    updateCache((record) => {
      record.folders = [{ name: "Work", children: [{ name: "INBOX", unreadCount: 4 }] }];
    }, "b");
    expect(listAccountSummaries()).toEqual([
      { email: "a@example.test", accountId: "a", active: false, photo: "data:x", name: "Anna", unreadCount: 0 },
      { email: "b@example.test", accountId: "b", active: true, photo: "", name: "b", unreadCount: 4 },
    ]);
  });

  it.each<[string, unknown, number]>([
    [
      "the first inbox counts even at 0",
      [
        { role: "inbox", unreadCount: 0 },
        { name: "INBOX", unreadCount: 5 },
      ],
      0,
    ],
    [
      "by name in any case",
      [
        { name: "Sent", unreadCount: 2 },
        { name: "inbox", unreadCount: "3" },
      ],
      3,
    ],
    [
      "nested only above 0",
      [
        { name: "A", children: [{ name: "INBOX", unreadCount: 0 }] },
        { role: "inbox", unreadCount: 2 },
      ],
      2,
    ],
    ["negative or missing counts", [{ role: "inbox", unreadCount: -4 }], 0],
    ["not a list", null, 0],
  ])("cachedInboxUnread: %s", (_name, folders, expected) => {
    expect(cachedInboxUnread(folders)).toBe(expected);
  });

  it("resolveComposeSignature falls through blank defaults", () => {
    const signatures: Signature[] = [
      { id: 1, body: "  " },
      { id: 2, body: "<p>Marked</p>", isDefault: true },
    ];
    expect(resolveComposeSignature(signatures, "P", { internalDefaultId: 1 })).toBe("<p>Marked</p>");
    expect(resolveComposeSignature(signatures, "P", { external: true, externalDefaultId: 2 })).toBe("<p>Marked</p>");
    expect(resolveComposeSignature([{ id: 1, body: "only" }], "P", { internalDefaultId: 9 })).toBe("only");
    expect(resolveComposeSignature([signatures[0]], " profile ")).toBe("profile");
    expect(resolveComposeSignature([], "  ")).toBeNull();
    // The profile signature kept as markup comes as its lines; markup that draws nothing is none.
    expect(resolveComposeSignature([], "<p>Anna<br>Orvanta</p>")).toBe("Anna\nOrvanta");
    expect(resolveComposeSignature([], "<p> </p><img src=x>")).toBeNull();
  });
});
