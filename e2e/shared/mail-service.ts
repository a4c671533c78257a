// The local stand-in of the mail service with its test controls, started for a test run, and a
// client of those controls.
import { spawn, type ChildProcess } from "node:child_process";
import { createHash } from "node:crypto";
import { fileURLToPath } from "node:url";
import type { Json } from "./app-window.ts";

const main = fileURLToPath(new URL("../../tools/local-mail-service/main.ts", import.meta.url));
const startTimeoutMs = 20_000;

/** An injected answer of the service's test controls. */
export interface FaultRule {
  path: string;
  method?: string;
  status?: number;
  body?: string | Json;
  contentType?: string;
  headers?: Record<string, string>;
  delayMs?: number;
  hang?: boolean;
  times?: number;
}

/** One entry of the service's request log (tokens appear only as fingerprints). */
export interface LoggedRequest {
  seq: number;
  method: string;
  path: string;
  headers: Record<string, string>;
  status: number | null;
}

/** What the service's log shows in the Authorization header of a request that carried `token`. */
export const bearerFingerprint = (token: string): string =>
  `Bearer fp:${createHash("sha256").update(token).digest("hex").slice(0, 12)}`;

export class MailService {
  private constructor(
    private readonly child: ChildProcess,
    readonly origin: string,
  ) {}

  /** Port 0 takes a free port; the real program is built against 8731. `extraArgs` go to the service. */
  static async start(port = 0, extraArgs: string[] = []): Promise<MailService> {
    const child = spawn(
      process.execPath,
      ["--import", "tsx", main, "--port", String(port), "--test-controls", ...extraArgs],
      {
        stdio: ["ignore", "pipe", "pipe"],
      },
    );
    let output = "";
    const origin = await new Promise<string>((resolve, reject) => {
      const timer = setTimeout(() => fail(new Error("the mail service did not start in time")), startTimeoutMs);
      const fail = (error: Error) => {
        clearTimeout(timer);
        child.kill();
        reject(new Error(`${error.message}\n${output}`));
      };
      const collect = (chunk: Buffer) => {
        output += chunk.toString();
        const ready = /listening on (http:\/\/127\.0\.0\.1:\d+)/.exec(output);
        if (ready) {
          clearTimeout(timer);
          resolve(ready[1]);
        }
      };
      child.stdout!.on("data", collect);
      child.stderr!.on("data", collect);
      child.on("exit", (code) => fail(new Error(`the mail service ended with ${code}`)));
    });
    child.removeAllListeners("exit");
    return new MailService(child, origin);
  }

  private async control<T>(method: string, path: string, body?: unknown): Promise<T> {
    const response = await fetch(`${this.origin}/__control/${path}`, {
      method,
      headers: body === undefined ? {} : { "content-type": "application/json" },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    if (!response.ok) throw new Error(`${method} /__control/${path}: ${response.status} ${await response.text()}`);
    return (await response.json()) as T;
  }

  /** Fresh sample data, no sessions, no faults, an empty log. */
  reset(): Promise<unknown> {
    return this.control("POST", "reset", {});
  }

  /** New messages in the account's inbox; `bypassSanitizer` serves their HTML exactly as given. */
  async deliver(message: {
    to: string;
    from?: string;
    subject?: string;
    text?: string;
    html?: string;
    bypassSanitizer?: boolean;
    attachments?: { filename: string; text: string; contentType?: string }[];
  }) {
    return (
      await this.control<{ messages: { uid: number; uuid: string; folder: string }[] }>("POST", "deliver", message)
    ).messages;
  }

  /** Ends every session of the account; answers how many tokens it revoked. */
  async revoke(email: string): Promise<number> {
    return (await this.control<{ revoked: number }>("POST", "revoke", { email })).revoked;
  }

  /** Answers requests matching `rule.path` (a glob) as the rule says; see the service's README. */
  async fault(rule: FaultRule): Promise<void> {
    await this.control("POST", "faults", rule);
  }

  async requests(pathPrefix = ""): Promise<LoggedRequest[]> {
    const query = pathPrefix ? `?path=${encodeURIComponent(pathPrefix)}` : "";
    return (await this.control<{ requests: LoggedRequest[] }>("GET", `requests${query}`)).requests;
  }

  stop(): Promise<void> {
    if (this.child.exitCode !== null) return Promise.resolve();
    return new Promise((resolve) => {
      this.child.once("exit", () => resolve());
      this.child.kill("SIGTERM");
    });
  }
}
