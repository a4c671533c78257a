import { after } from "node:test";
import { startMailService, type RunningService } from "../src/server.ts";

// Starts one service per test file (on a free loopback port) and offers small request helpers.

export const ANNA = { email: "anna@orvanta-demo.test", password: "anna-demo-pass" };
export const RUSTAM = { email: "rustam@orvanta-demo.test", password: "rustam-demo-pass" };
export const TEAM = { email: "team@orvanta-demo.test", password: "team-demo-pass" };

export interface Answer {
  status: number;
  headers: Headers;
  text: string;
  // any: tests read answers of many shapes and assert on them directly.
  json: any;
}

export interface TestService {
  readonly service: RunningService;
  url(path: string): string;
  call(
    path: string,
    init?: {
      token?: string;
      method?: string;
      json?: unknown;
      body?: string | FormData;
      headers?: Record<string, string>;
      signal?: AbortSignal;
    },
  ): Promise<Answer>;
  signIn(account: { email: string; password: string }): Promise<string>;
  control(path: string, json?: unknown, method?: string): Promise<Answer>;
}

export function useService(options: { testControls?: boolean } = {}): TestService {
  // Started at once (not in a hook) so hooks of the test file can already call it.
  let running: RunningService | undefined;
  const started = startMailService({ port: 0, testControls: options.testControls ?? true, seed: 7 }).then((s) => {
    running = s;
    return s;
  });
  after(async () => {
    await (await started).close();
  });
  const harness: TestService = {
    get service() {
      if (!running) throw new Error("service not started");
      return running;
    },
    url: (path) => harness.service.origin + path,
    async call(path, init = {}) {
      await started;
      const headers: Record<string, string> = { accept: "application/json", ...init.headers };
      if (init.token) headers["authorization"] = `Bearer ${init.token}`;
      let body = init.body;
      if (init.json !== undefined) {
        headers["content-type"] = "application/json";
        body = JSON.stringify(init.json);
      }
      const res = await fetch(harness.url(path), {
        method: init.method ?? (body ? "POST" : "GET"),
        headers,
        body: body ?? null,
        redirect: "manual",
        signal: init.signal ?? null,
      });
      const text = await res.text();
      let json: unknown;
      try {
        json = text ? JSON.parse(text) : undefined;
      } catch {
        json = undefined;
      }
      return { status: res.status, headers: res.headers, text, json };
    },
    async signIn(account) {
      const answer = await harness.call("/api/mobile/auth/login", {
        json: { ...account, deviceId: "test-device", platform: "desktop", locale: "en" },
      });
      if (answer.status !== 200 || typeof answer.json?.token !== "string")
        throw new Error(`sign-in failed: ${answer.status} ${answer.text}`);
      return answer.json.token as string;
    },
    control: (path, json, method) =>
      harness.call(
        `/__control/${path}`,
        json === undefined ? { method: method ?? "GET" } : { json, method: method ?? "POST" },
      ),
  };
  return harness;
}
