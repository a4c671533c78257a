import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { serviceOrigin } from "../../page/build-settings";
import { removeShell } from "../../host/shell.fake";
import { setLocale } from "../../i18n";
import { listAccounts, listSessions } from "./accounts";
import { cacheRecordKey } from "../cache/cache-storage";
import { loadCacheRecord } from "../cache/cache-store";
import { registerDesktopHooks } from "../desktop-hooks";
import { apiRequest } from "../request/request-core";
import { signIn, verifyTwoFactor } from "./sign-in";
import { signOutAll } from "./sign-out";
import { bodyText, headerOf, json, serveService, settle, signInAccounts, testAccount } from "../service.fake";

beforeEach(() => {
  localStorage.clear();
});

afterEach(() => {
  vi.useRealTimers();
  removeShell();
  setLocale("en");
});

const failureText = (promise: Promise<unknown>): Promise<string> =>
  promise.then(
    () => "resolved",
    (failure: Error) => failure.message,
  );

describe("signIn", () => {
  it("sends the trimmed address, the password as typed and the device, following no redirect", async () => {
    setLocale("az");
    const service = serveService(() => json({ token: "t1", account: testAccount("a") }));
    await signIn("  a@example.test ", " pass word ");
    const [request] = service.requests;
    expect(request).toMatchObject({
      method: "POST",
      url: `${serviceOrigin}/api/mobile/auth/login`,
      maxRedirections: 0,
      connectTimeout: 30000,
    });
    expect(headerOf(request, "Authorization")).toBeUndefined();
    expect(JSON.parse(bodyText(request))).toEqual({
      email: "a@example.test",
      password: " pass word ",
      deviceId: localStorage.getItem("orvanta.desktop.deviceId"),
      platform: "desktop",
      locale: "az",
    });
    expect(listSessions()).toEqual([{ account: testAccount("a"), token: "t1" }]);
  });

  it.each<[string, () => unknown, string]>([
    ["an empty 401", () => ({ status: 401 }), "Empty response (401)"],
    ["a 401 without error", () => json({}, 401), "Sign-in failed (401)"],
    ["a 401 with a blank error", () => json({ error: " " }, 401), "Sign-in failed (401)"],
    ["a known service text", () => json({ error: "Invalid email or password." }, 401), "Invalid email or password."],
    ["a body that is not JSON", () => ({ status: 200, body: "<html>" }), "Invalid JSON (200)"],
    ["a 2xx without token", () => json({ account: testAccount("a") }), "Unexpected sign-in response."],
    ["a 2xx without account", () => json({ token: "t" }), "Unexpected sign-in response."],
    [
      "a redirect answer, read like any other",
      () => ({ status: 307, headers: [["Location", "https://elsewhere.example/"]] }),
      "Empty response (307)",
    ],
  ])("%s", async (_name, respond, message) => {
    serveService(respond as Parameters<typeof serveService>[0]);
    expect(await failureText(signIn("a@example.test", "pw"))).toBe(message);
    expect(listAccounts()).toEqual([]);
  });

  it("shows a refusal in the current language", async () => {
    setLocale("ru");
    serveService(() => json({ error: "Too many login attempts. Try again later." }, 429));
    expect(await failureText(signIn("a@example.test", "pw"))).toBe(
      "Слишком много попыток входа. Повторите попытку позже.",
    );
    serveService(() => json({}, 403));
    expect(await failureText(signIn("a@example.test", "pw"))).toBe("Не удалось войти (403)");
  });

  it("stores nothing on a two-factor challenge; verification trims the code and stores the session", async () => {
    const service = serveService((request) =>
      request.url.endsWith("/login")
        ? json({ twoFactorRequired: true, challengeToken: "ch" })
        : json({ token: "t2", account: testAccount("b") }),
    );
    await expect(signIn("b@example.test", "pw")).resolves.toEqual({ twoFactorRequired: true, challengeToken: "ch" });
    expect(listAccounts()).toEqual([]);
    await verifyTwoFactor("ch", " 123 456 ");
    expect(JSON.parse(bodyText(service.requests[1]))).toEqual({ challengeToken: "ch", code: "123 456" });
    expect(listSessions()).toEqual([{ account: testAccount("b"), token: "t2" }]);
  });

  it.each<[string, () => unknown, string]>([
    ["a 2xx without account", () => json({ token: "t" }), "Unexpected verification response."],
    ["a refusal without error", () => json({}, 400), "Verification failed (400)"],
  ])("verification: %s", async (_name, respond, message) => {
    serveService(respond as Parameters<typeof serveService>[0]);
    expect(await failureText(verifyTwoFactor("ch", "1"))).toBe(message);
  });

  it.each<[string, string]>([
    ["en", "Cannot reach the mail server: No answer from the mail server within 60 s"],
    ["ru", "Не удаётся связаться с почтовым сервером: Почтовый сервер не ответил за 60 с"],
    ["az", "Poçt serverinə qoşulmaq mümkün deyil: Poçt serveri 60 san ərzində cavab vermədi"],
  ])("gives up on a service that accepts the connection and never answers (%s)", async (locale, message) => {
    setLocale(locale as Parameters<typeof setLocale>[0]);
    vi.useFakeTimers();
    const service = serveService(() => undefined);
    const outcome = failureText(signIn("a@example.test", "pw"));
    await vi.advanceTimersByTimeAsync(60_000);
    expect(await outcome).toBe(message);
    expect(service.fake.argsOf("http.fetch_cancel")).toHaveLength(1);
  });

  it("a sign-in cancelled through its signal fails with the cancellation and stores nothing", async () => {
    const service = serveService(() => undefined);
    const controller = new AbortController();
    const outcome = signIn("a@example.test", "pw", controller.signal).catch((failure: Error) => failure);
    await settle();
    controller.abort();
    service.waiting[0].answer(json({ token: "t", account: testAccount("a") }));
    expect(await outcome).toMatchObject({ name: "AbortError", message: "Request cancelled" });
    await settle();
    expect(listAccounts()).toEqual([]);
  });
});

describe("signOutAll", () => {
  it("ends every session, then forgets accounts, caches and counts even when the service never answers", async () => {
    vi.useFakeTimers();
    signInAccounts("a", "b");
    localStorage.setItem(cacheRecordKey("a"), "{}");
    const clearAllUnread = vi.fn();
    const unregister = registerDesktopHooks({ clearAllUnread });
    const service = serveService(() => undefined);
    const read = failureText(apiRequest("/folders"));
    const done = signOutAll();
    await vi.advanceTimersByTimeAsync(0);
    expect(await read).toBe("Request cancelled");
    const logouts = service.requests.filter((request) => request.url.endsWith("/api/mobile/auth/logout"));
    expect(logouts.map((request) => headerOf(request, "Authorization"))).toEqual(["Bearer token-a", "Bearer token-b"]);
    expect(logouts.every((request) => request.maxRedirections === 0 && request.body === null)).toBe(true);
    expect(listAccounts()).toHaveLength(2);
    await vi.advanceTimersByTimeAsync(15_000);
    await done;
    unregister();
    expect(listAccounts()).toEqual([]);
    expect(localStorage.getItem(cacheRecordKey("a"))).toBeNull();
    expect(loadCacheRecord("a")?.folders).toEqual([]);
    expect(clearAllUnread).toHaveBeenCalledTimes(1);
  });

  it("keeps the device id", async () => {
    serveService(() => ({ status: 204 }));
    signInAccounts("a");
    localStorage.setItem("orvanta.desktop.deviceId", "orvanta-desktop-x-y");
    await signOutAll();
    await settle();
    expect(localStorage.getItem("orvanta.desktop.deviceId")).toBe("orvanta-desktop-x-y");
  });
});
