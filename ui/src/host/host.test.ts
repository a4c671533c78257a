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
  it("sends method, headers, base64 body and limits, and answers with a standard Response", async () => {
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
    const [sent] = fake.argsOf("http.fetch") as { headers: [string, string][]; body: string }[];
    expect(sent).toMatchObject({
      method: "POST",
      url: "https://mail.example/api/x",
      maxRedirections: 0,
      connectTimeout: 15000,
    });
    expect(sent.headers).toContainEqual(["authorization", "Bearer t"]);
    expect(new TextDecoder().decode(Uint8Array.from(atob(sent.body), (c) => c.charCodeAt(0)))).toBe("héllo");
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
    fake.serveHttp(() => ({ status: 204 }));
    const response = await hostFetch("https://mail.example/api/x");
    expect((fake.argsOf("http.fetch")[0] as { body: unknown }).body).toBeNull();
    expect(await response.text()).toBe("");
  });

  it.each([0, 99, 101, 199, 600, 999])(
    "a final status %i, which a Response cannot carry, rejects and drops the body",
    async (status) => {
      fake.serveHttp(() => ({ status, body: "x" }));
      await expect(hostFetch("https://mail.example/api/x")).rejects.toMatchObject({
        name: "UnusableStatusError",
        status,
      });
      expect(fake.calls.map((call) => call.name)).toContain("http.fetch_cancel_body");
      expect(fake.calls.map((call) => call.name)).not.toContain("http.fetch_read_body");
    },
  );

  it("a refusal by the shell's scope rejects with its text", async () => {
    await expect(hostFetch("https://elsewhere.example/")).rejects.toThrow("url not allowed");
  });

  it("aborting while the answer is pending cancels the transfer and rejects with an AbortError", async () => {
    fake.serveHttp(() => new Promise(() => undefined));
    const controller = new AbortController();
    const pending = hostFetch("https://mail.example/api/slow", { signal: controller.signal });
    await new Promise((resolve) => setTimeout(resolve, 0));
    controller.abort();
    await expect(pending).rejects.toMatchObject({ name: "AbortError" });
    expect(fake.calls.map((call) => call.name)).toContain("http.fetch_cancel");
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
