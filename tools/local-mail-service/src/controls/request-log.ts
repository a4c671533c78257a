import type { IncomingHttpHeaders } from "node:http";
import { tokenFingerprint } from "../auth/secrets.ts";

// The log of requests for tests to inspect. Bearer tokens are replaced by their fingerprint
// ("Bearer fp:" and 12 hex digits of the token's SHA-256), so tests can tell which token a request
// carried without the log holding the token; cookies are left out.

export interface LoggedRequest {
  seq: number;
  at: string;
  method: string;
  /** Path with its query, as requested. */
  path: string;
  headers: Record<string, string>;
  status: number | null;
}

const LOG_LIMIT = 2000;

export function redactAuthorization(value: string): string {
  const bearer = /^Bearer\s+(\S+)\s*$/i.exec(value);
  return bearer ? `Bearer fp:${tokenFingerprint(bearer[1] as string)}` : "[redacted]";
}

export class RequestLog {
  private entries: LoggedRequest[] = [];
  private seq = 0;

  record(method: string, path: string, headers: IncomingHttpHeaders): LoggedRequest {
    const kept: Record<string, string> = {};
    for (const [name, value] of Object.entries(headers)) {
      if (value === undefined || name === "cookie") continue;
      const text = Array.isArray(value) ? value.join(", ") : value;
      kept[name] = name === "authorization" ? redactAuthorization(text) : text;
    }
    this.seq += 1;
    const entry: LoggedRequest = {
      seq: this.seq,
      at: new Date().toISOString(),
      method,
      path,
      headers: kept,
      status: null,
    };
    this.entries.push(entry);
    if (this.entries.length > LOG_LIMIT) this.entries.splice(0, this.entries.length - LOG_LIMIT);
    return entry;
  }

  list(pathPrefix = ""): LoggedRequest[] {
    return this.entries.filter((e) => e.path.startsWith(pathPrefix)).map((e) => ({ ...e, headers: { ...e.headers } }));
  }

  clear(): void {
    this.entries = [];
  }
}
