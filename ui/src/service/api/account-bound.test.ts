import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { loadPage } from "../../page/navigation";
import { removeShell } from "../../host/shell.fake";
import { getActiveAccountId, listAccounts } from "../accounts/accounts";
import { api } from "./api";
import { listKey } from "../cache/cache-record";
import { cacheFolders, cacheList } from "../cache/cache-mail";
import { dropAllCaches, loadCacheRecord } from "../cache/cache-store";
import { apiBaseUrl } from "../request/request-core";
import { headerOf, json, serveService, signInAccounts } from "../service.fake";

vi.mock("../../page/navigation", () => ({ loadPage: vi.fn(), replacePath: vi.fn() }));

beforeEach(() => {
  dropAllCaches();
  localStorage.clear();
});
afterEach(() => {
  removeShell();
  vi.mocked(loadPage).mockClear();
});

const sendForm = () => {
  const form = new FormData();
  form.append("to", "x@example.test");
  form.append("subject", "Hi");
  return form;
};

describe("a message goes as the account that wrote it, whichever is shown", () => {
  it("saves, deletes and sends with the writer's token, and refreshes the writer's lists only", async () => {
    signInAccounts("a", "b");
    expect(getActiveAccountId()).toBe("b");
    for (const account of ["a", "b"]) cacheList("Sent", "all", { messages: [] }, account);
    const service = serveService(() => json({ id: 4 }));
    await api.saveDraft({ id: null, subject: "Hi" }, "a");
    await api.deleteDraft(4, "a");
    await api.sendMessage(sendForm(), "a");
    expect(
      service.requests.map((request) => [request.url.replace(apiBaseUrl, ""), headerOf(request, "Authorization")]),
    ).toEqual([
      ["/draft", "Bearer token-a"],
      ["/draft/4", "Bearer token-a"],
      [expect.stringMatching(/\/api\/mobile\/mail\/send$/), "Bearer token-a"],
    ]);
    expect(Object.keys(loadCacheRecord("a")!.lists)).toEqual([]);
    expect(Object.keys(loadCacheRecord("b")!.lists)).toEqual([listKey("Sent", "all")]);
  });

  it.each([
    ["a draft save", () => api.saveDraft({ id: null }, "gone")],
    ["a draft deletion", () => api.deleteDraft(4, "gone")],
    ["a send", () => api.sendMessage(sendForm(), "gone")],
  ])("refuses %s of an account no longer signed in, sending nothing and signing nobody out", async (_case, call) => {
    signInAccounts("a", "b");
    const service = serveService();
    await expect(call()).rejects.toThrow("Session expired. Please log in again.");
    expect(service.requests).toEqual([]);
    expect(listAccounts().map((account) => account.accountId)).toEqual(["a", "b"]);
    expect(loadPage).not.toHaveBeenCalled();
  });
});

describe("looking in Sent for a send the service never confirmed", () => {
  const since = Date.parse("2026-12-17T10:00:00Z");
  const row = (subject: string, date: string, address = "x@example.test") => ({
    uid: 1,
    subject,
    date,
    to: [{ address }],
  });

  it.each([
    ["the same subject and recipient, dated after the send", row("Hi", "2026-12-17T10:03:00Z"), true],
    ["a clock a minute behind", row("Hi", "2026-12-17T09:59:00Z"), true],
    ["an older message of the same subject", row("Hi", "2026-12-16T10:00:00Z"), false],
    ["another subject", row("Hello", "2026-12-17T10:03:00Z"), false],
    ["another recipient", row("Hi", "2026-12-17T10:03:00Z", "y@example.test"), false],
  ])("%s: %s", async (_case, message, found) => {
    signInAccounts("a", "b");
    cacheFolders([{ name: "Göndərilənlər", role: "sent" }], "a");
    const service = serveService(() => json({ messages: [message] }));
    await expect(api.wasSent({ subject: "Hi", to: "x@example.test, z@example.test", since }, "a")).resolves.toBe(found);
    expect(service.requests[0].url.replace(apiBaseUrl, "")).toBe(
      "/messages?folder=G%C3%B6nd%C9%99ril%C9%99nl%C9%99r&page=1",
    );
    expect(headerOf(service.requests[0], "Authorization")).toBe("Bearer token-a");
  });
});
