import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { HostCommandError, invoke } from "./commands";
import { installFakeShell, removeShell, type FakeShell } from "./shell.fake";
import { hostFetch } from "./http";
import { pendingDisposer } from "./pending-disposer";

let fake: FakeShell;

beforeEach(() => {
  fake = installFakeShell();
});

afterEach(() => {
  removeShell();
});

describe("invoke", () => {
  it("turns the shell's plain-string rejection into an error carrying the text", async () => {
    const failure = await invoke("watcher_poll_now").catch((error: unknown) => error);
    expect(failure).toBeInstanceOf(HostCommandError);
    expect((failure as Error).message).toBe("Command watcher_poll_now not found");
  });

  it("fails cleanly without a shell", async () => {
    removeShell();
    await expect(invoke("window.close")).rejects.toThrow("not available");
  });
});

describe("hostFetch", () => {
  const names = () => fake.calls.map((call) => call.name);
  const sentArgs = () => fake.argsOf("http.fetch") as { id: number; headers: [string, string][]; body: unknown }[];

  it("sends method, headers, body and limits in one crossing, and answers with a standard Response", async () => {
    fake.serveHttp(() => ({
      status: 201,
      statusText: "Created",
      url: "https://mail.example/api/final",
      headers: [["content-type", "application/json"]],
      body: '{"ok":true}',
    }));
    const response = await hostFetch("https://mail.example/api/x", {
      method: "POST",
      headers: { Authorization: "Bearer t" },
      body: "héllo",
      maxRedirections: 0,
      connectTimeout: 15000,
    });
    expect(names()).toEqual(["http.fetch"]);
    const [sent] = sentArgs();
    expect(sent).toMatchObject({
      method: "POST",
      url: "https://mail.example/api/x",
      body: "héllo",
      maxRedirections: 0,
      connectTimeout: 15000,
    });
    expect(sent.headers).toContainEqual(["authorization", "Bearer t"]);
    expect(response).toBeInstanceOf(Response);
    expect([response.status, response.ok, response.statusText, response.url]).toEqual([
      201,
      true,
      "Created",
      "https://mail.example/api/final",
    ]);
    expect(await response.json()).toEqual({ ok: true });
  });

  it("a GET has no body and a 204 answer has an empty one", async () => {
    fake.serveHttp(() => ({ status: 204, body: "ignored" }));
    const response = await hostFetch("https://mail.example/api/x");
    expect(sentArgs()[0].body).toBeNull();
    expect(await response.text()).toBe("");
  });

  // Bodies hold anything: what the page sends is what fetch would send, and what the service
  // answered reaches the Response byte for byte.
  it.each([
    { name: "text with a NUL and controls", sent: "a\u0000\u001f\u007fb", crosses: "a\u0000\u001f\u007fb" },
    { name: "a lone surrogate, sent as fetch sends it", sent: "a\ud800b", crosses: "a\ufffdb" },
    { name: "bytes that are not UTF-8", sent: Uint8Array.from([0x00, 0xff, 0xfe]), crosses: { base64: "AP/+" } },
  ])("a request body of $name crosses as $crosses", async ({ sent, crosses }) => {
    fake.serveHttp(() => ({}));
    await hostFetch("https://mail.example/api/x", { method: "POST", body: sent });
    expect(sentArgs()[0].body).toEqual(crosses);
  });

  it.each([
    { name: "text with a NUL", body: "x\u0000y\u2028" },
    { name: "bytes that are not UTF-8", body: Uint8Array.from([0x89, 0x50, 0x00, 0xc0, 0x80]) },
  ])("an answer of $name arrives unchanged", async ({ body }) => {
    fake.serveHttp(() => ({ body }));
    const response = await hostFetch("https://mail.example/api/x");
    const expected = typeof body === "string" ? new TextEncoder().encode(body) : body;
    expect([...new Uint8Array(await response.arrayBuffer())]).toEqual([...expected]);
  });

  it.each([0, 99, 101, 199, 600, 999])(
    "a final status %i, which a Response cannot carry, rejects as unusable",
    async (status) => {
      fake.serveHttp(() => ({ status, body: "x" }));
      await expect(hostFetch("https://mail.example/api/x")).rejects.toMatchObject({
        name: "UnusableStatusError",
        status,
      });
    },
  );

  it("a refusal by the shell's scope rejects with its text", async () => {
    await expect(hostFetch("https://elsewhere.example/")).rejects.toThrow("url not allowed");
  });

  it("aborting while the answer is pending cancels that transfer alone and rejects with the signal's reason", async () => {
    let answerOther: (response: { body: string }) => void = () => undefined;
    fake.serveHttp((request) =>
      request.url.endsWith("/other") ? new Promise((resolve) => (answerOther = resolve)) : new Promise(() => undefined),
    );
    const controller = new AbortController();
    const pending = hostFetch("https://mail.example/api/slow", { signal: controller.signal });
    const other = hostFetch("https://mail.example/api/other");
    await new Promise((resolve) => setTimeout(resolve, 0));
    const reason = new DOMException("left", "AbortError");
    controller.abort(reason);
    await expect(pending).rejects.toBe(reason);
    const [slow, kept] = sentArgs();
    expect(slow.id).not.toBe(kept.id);
    expect(fake.argsOf("http.fetch_cancel")).toEqual([{ id: slow.id }]);
    answerOther({ body: "still here" });
    expect(await (await other).text()).toBe("still here");
  });

  it("an already aborted signal sends nothing", async () => {
    const controller = new AbortController();
    controller.abort();
    await expect(hostFetch("https://mail.example/", { signal: controller.signal })).rejects.toMatchObject({
      name: "AbortError",
    });
    expect(fake.calls).toEqual([]);
  });
});

describe("pendingDisposer", () => {
  it("unregisters at once a registration that arrives after disposal, and only once", async () => {
    let arrive: (unlisten: () => void) => void = () => undefined;
    let calls = 0;
    const dispose = pendingDisposer(new Promise((resolve) => (arrive = resolve)));
    dispose();
    dispose();
    arrive(() => calls++);
    await Promise.resolve();
    expect(calls).toBe(1);
  });

  it("disposes an arrived registration, and ignores a failed one", async () => {
    let calls = 0;
    const dispose = pendingDisposer(Promise.resolve(() => calls++));
    await Promise.resolve();
    dispose();
    expect(calls).toBe(1);
    expect(() => pendingDisposer(Promise.reject(new Error("refused")))()).not.toThrow();
  });
});
