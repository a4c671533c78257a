import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { loadPage } from "../../page/navigation";
import { installFakeShell, removeShell } from "../../host/shell.fake";
import { getActiveAccountId, listAccounts } from "../accounts/accounts";
import { registerDesktopHooks } from "../desktop-hooks";
import { abortPendingRequests } from "./read-cancellation";
import { ServiceRefusalError } from "./request-errors";
import { apiBaseUrl, apiRequest } from "./request-core";
import { sendMessage } from "../api/send-message";
import { signIn } from "../accounts/sign-in";
import { signOut } from "../accounts/sign-out";
import { bodyText, headerOf, json, serveService, settle, signInAccounts } from "../service.fake";

vi.mock("../../page/navigation", () => ({ loadPage: vi.fn(), replacePath: vi.fn() }));

beforeEach(() => {
  localStorage.clear();
});

afterEach(() => {
  removeShell();
  vi.mocked(loadPage).mockClear();
});

const failureOf = (promise: Promise<unknown>): Promise<Error> =>
  promise.then(
    () => {
      throw new Error("expected a failure");
    },
    (failure: Error) => failure,
  );

describe("apiRequest answers", () => {
  const path = "/messages?folder=INBOX&page=1";
  const html = [["Content-Type", "text/html; charset=utf-8"]] as [string, string][];

  it.each<[string, Parameters<typeof serveService>[0], unknown]>([
    ["204", () => ({ status: 204 }), null],
    ["an empty 2xx body, whatever its type", () => ({ status: 200, headers: html, body: "" }), null],
    ["a JSON body", () => json({ ok: 1 }), { ok: 1 }],
  ])("%s", async (_name, respond, expected) => {
    signInAccounts("a");
    serveService(respond);
    await expect(apiRequest(path)).resolves.toEqual(expected);
  });

  // A refusal carries the service's own reason beside its message: that reason is what the user sees.
  const notRefusal = "not a refusal";
  it.each<[string, Parameters<typeof serveService>[0], string, string | null]>([
    [
      "a body not declared JSON",
      () => ({ headers: html, body: "<p>hi</p>" }),
      `Expected JSON from ${path}, got text/html; charset=utf-8`,
      notRefusal,
    ],
    ["a body without content type", () => ({ body: "{}" }), `Expected JSON from ${path}, got unknown`, notRefusal],
    [
      "JSON that does not parse",
      () => ({ headers: [["Content-Type", "application/json"]], body: "{oops" }),
      `Invalid JSON from ${path}`,
      notRefusal,
    ],
    [
      "500 with a padded error",
      () => json({ error: "  Mailbox locked  " }, 500),
      "Request failed: Mailbox locked",
      "Mailbox locked",
    ],
    ["500 with a message", () => json({ message: "Try later" }, 503), "Request failed: Try later", "Try later"],
    ["500 with other JSON", () => json({ code: 7 }, 500), 'Request failed: {"code":7}', '{"code":7}'],
    [
      "500 with plain text",
      () => ({ status: 500, body: " down for maintenance " }),
      "Request failed: down for maintenance",
      "down for maintenance",
    ],
    [
      "500 with an HTML page",
      () => ({ status: 500, headers: html, body: "<html>oops</html>" }),
      "Request failed: HTTP 500",
      null,
    ],
    ["500 with a long body", () => ({ status: 500, body: "x".repeat(400) }), "Request failed: HTTP 500", null],
    ["500 with a long error", () => json({ error: "y".repeat(400) }, 500), "Request failed: HTTP 500", null],
    [
      "a redirect other than 302",
      () => ({ status: 307, headers: [["Location", "/elsewhere"]] }),
      "Request failed: HTTP 307",
      null,
    ],
  ])("%s fails with its text", async (_name, respond, message, reason) => {
    signInAccounts("a");
    serveService(respond);
    const failure = await failureOf(apiRequest(path));
    expect(failure.message).toBe(message);
    expect(failure instanceof ServiceRefusalError ? failure.reason : notRefusal).toBe(reason);
  });
});

describe("every request to the service", () => {
  const mailForm = () => {
    const form = new FormData();
    form.append("to", "b@example.test");
    return form;
  };
  const callers: Record<string, () => Promise<unknown>> = {
    read: () => apiRequest("/folders"),
    "sign-in": () => signIn("a@example.test", "pw"),
    send: () => sendMessage(mailForm()),
  };
  type Caller = keyof typeof callers;
  const refusal = "url not allowed on the configured scope: https://x";

  it.each<[Caller, string, Parameters<typeof serveService>[0], string]>([
    [
      "read",
      "a transport failure",
      () => Promise.reject("Connection refused"),
      "Cannot reach the mail server: Connection refused",
    ],
    [
      "sign-in",
      "a transport failure",
      () => Promise.reject("Connection refused"),
      "Cannot reach the mail server: Connection refused",
    ],
    ["send", "a transport failure", () => Promise.reject("timeout"), "Cannot reach the mail server: timeout"],
    [
      "read",
      "a blank transport failure",
      () => Promise.reject("  "),
      "Cannot reach the mail server: Network request failed",
    ],
    [
      "sign-in",
      "a blank transport failure",
      () => Promise.reject(" "),
      "Cannot reach the mail server: Network request failed",
    ],
    [
      "send",
      "a blank transport failure",
      () => Promise.reject(""),
      "Cannot reach the mail server: Network request failed",
    ],
    ["read", "the shell's scope refusal", () => Promise.reject(refusal), `Cannot reach the mail server: ${refusal}`],
    [
      "sign-in",
      "the shell's scope refusal",
      () => Promise.reject(refusal),
      `Cannot reach the mail server (permission): ${refusal}`,
    ],
    [
      "send",
      "the shell's scope refusal",
      () => Promise.reject(refusal),
      `Cannot reach the mail server (permission): ${refusal}`,
    ],
    [
      "sign-in",
      "a refusal in capitals",
      () => Promise.reject("URL NOT ALLOWED: x"),
      "Cannot reach the mail server (permission): URL NOT ALLOWED: x",
    ],
    [
      "send",
      "a refusal in capitals",
      () => Promise.reject("URL NOT ALLOWED: x"),
      "Cannot reach the mail server (permission): URL NOT ALLOWED: x",
    ],
    ["read", "a final status a Response cannot carry", () => ({ status: 600 }), "Request failed: HTTP 600"],
    ["sign-in", "a final 1xx status", () => ({ status: 101 }), "Request failed: HTTP 101"],
    ["send", "a status under 100", () => ({ status: 42 }), "Request failed: HTTP 42"],
  ])("%s: %s", async (caller, _name, respond, message) => {
    signInAccounts("a");
    serveService(respond);
    expect((await failureOf(callers[caller]())).message).toBe(message);
  });

  it("a URL outside the fake shell's scope is refused like the real shell's", async () => {
    signInAccounts("a");
    installFakeShell();
    expect((await failureOf(apiRequest("/folders"))).message).toBe(
      `Cannot reach the mail server: url not allowed on the configured scope: ${apiBaseUrl}/folders`,
    );
  });

  it.each<[string, number, boolean, () => Promise<unknown>]>([
    ["a read", 401, true, () => apiRequest("/folders")],
    ["a send", 302, true, () => sendMessage(mailForm())],
    ["a sign-in", 401, false, () => signIn("b@example.test", "pw")],
    ["a sign-in", 302, false, () => signIn("b@example.test", "pw")],
    ["a sign-out", 401, false, () => signOut("token-a")],
  ])("%s answered %i ends the active session: %s", async (_name, status, ends, call) => {
    signInAccounts("a");
    serveService(() => ({ status }));
    const authLost = vi.fn();
    window.addEventListener("orvanta:auth-lost", authLost);
    await call().catch(() => undefined);
    window.removeEventListener("orvanta:auth-lost", authLost);
    expect(listAccounts().length === 0).toBe(ends);
    expect(authLost).toHaveBeenCalledTimes(ends ? 1 : 0);
  });
});

describe("apiRequest requests", () => {
  it("carries the active token, JSON headers and no redirects; a body gets its content type", async () => {
    signInAccounts("a", "b");
    const service = serveService();
    await apiRequest("/action/read", { method: "post", body: JSON.stringify({ read: true }) });
    await apiRequest("/labels", {
      method: "POST",
      body: "x",
      headers: { "content-type": "text/plain", Accept: "*/*" },
    });
    const [first, second] = service.requests;
    expect(first).toMatchObject({ method: "POST", url: `${apiBaseUrl}/action/read`, maxRedirections: 0 });
    expect(headerOf(first, "Authorization")).toBe("Bearer token-b");
    expect(headerOf(first, "Content-Type")).toBe("application/json");
    expect(bodyText(first)).toBe('{"read":true}');
    expect(headerOf(second, "Content-Type")).toBe("text/plain");
    expect(headerOf(second, "Accept")).toBe("*/*");
  });

  it("sends no Authorization without an active account, and its 401 goes straight to sign-in", async () => {
    const service = serveService(() => ({ status: 401 }));
    const authLost = vi.fn();
    window.addEventListener("orvanta:auth-lost", authLost);
    const failure = await failureOf(apiRequest("/user"));
    window.removeEventListener("orvanta:auth-lost", authLost);
    expect(headerOf(service.requests[0], "Authorization")).toBeUndefined();
    expect(failure.message).toBe("Session expired. Please log in again.");
    expect(authLost).toHaveBeenCalledTimes(1);
  });
});

describe("lost sessions", () => {
  it("tell the page before it reloads, so open work can be put aside", async () => {
    signInAccounts("a", "b");
    serveService(() => ({ status: 401 }));
    const reloadedBefore: boolean[] = [];
    const putAside = () => reloadedBefore.push(vi.mocked(loadPage).mock.calls.length > 0);
    window.addEventListener("orvanta:session-ending", putAside);
    await failureOf(apiRequest("/folders"));
    window.removeEventListener("orvanta:session-ending", putAside);
    expect(reloadedBefore).toEqual([false]);
    expect(loadPage).toHaveBeenCalledWith("/inbox");
  });

  it("three parallel 401 answers of the active account run the procedure once", async () => {
    signInAccounts("a", "b", "c");
    const configureWatcher = vi.fn();
    const clearAccountUnread = vi.fn();
    const unregister = registerDesktopHooks({ configureWatcher, clearAccountUnread });
    serveService(() => ({ status: 401 }));
    const failures = await Promise.all([1, 2, 3].map((n) => failureOf(apiRequest(`/messages?page=${n}`))));
    unregister();
    expect(failures.map((failure) => failure.message)).toEqual(Array(3).fill("Session expired. Please log in again."));
    expect(listAccounts().map((account) => account.accountId)).toEqual(["a", "b"]);
    expect(getActiveAccountId()).toBe("a");
    expect(clearAccountUnread).toHaveBeenCalledExactlyOnceWith("c");
    expect(configureWatcher).toHaveBeenCalledTimes(1);
    expect(loadPage).toHaveBeenCalledExactlyOnceWith("/inbox");
  });

  it("a 302 of the only account ends at sign-in without a reload", async () => {
    signInAccounts("a");
    const clearAllUnread = vi.fn();
    const unregister = registerDesktopHooks({ clearAllUnread });
    serveService(() => ({ status: 302, headers: [["Location", "/login"]] }));
    const authLost = vi.fn();
    window.addEventListener("orvanta:auth-lost", authLost);
    await failureOf(apiRequest("/folders"));
    window.removeEventListener("orvanta:auth-lost", authLost);
    unregister();
    expect(listAccounts()).toEqual([]);
    expect(authLost).toHaveBeenCalledTimes(1);
    expect(clearAllUnread).toHaveBeenCalledTimes(1);
    expect(loadPage).not.toHaveBeenCalled();
  });

  it("the loss of an account that is no longer active reloads nothing", async () => {
    signInAccounts("a", "b");
    const service = serveService(() => undefined);
    const pending = failureOf(apiRequest("/folders"));
    await settle();
    localStorage.setItem("orvanta.desktop.activeAccountId", "a");
    service.waiting[0].answer({ status: 401 });
    expect((await pending).message).toBe("Session expired. Please log in again.");
    expect(listAccounts().map((account) => account.accountId)).toEqual(["a"]);
    expect(loadPage).not.toHaveBeenCalled();
  });
});

describe("cancellation of reads", () => {
  it("cancels pending GETs only; changes and reads with their own signal go on", async () => {
    signInAccounts("a");
    const service = serveService(() => undefined);
    const read = failureOf(apiRequest("/folders"));
    const change = apiRequest("/action/read", { method: "POST", body: "{}" });
    const ownSignal = apiRequest("/quota", { signal: new AbortController().signal });
    await settle();
    abortPendingRequests();
    const cancelled = await read;
    expect([cancelled.name, cancelled.message]).toEqual(["AbortError", "Request cancelled"]);
    const later = apiRequest("/labels");
    await settle();
    for (const { answer } of service.waiting) answer(json({ done: true }));
    await expect(change).resolves.toEqual({ done: true });
    await expect(ownSignal).resolves.toEqual({ done: true });
    await expect(later).resolves.toEqual({ done: true });
    expect(service.fake.argsOf("http.fetch_cancel")).toHaveLength(1);
  });
});
