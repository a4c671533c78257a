// An in-memory stand-in for the native shell, for unit tests and the browser end-to-end double.
// It answers like the real shell: rejections are plain strings, service commands have their
// platform answers, unknown native commands are "not found" until a test answers them.
import { fromBridgeBody, toBridgeBody, type BridgeBody } from "./http-body";
import type { OrvantaShell } from "./shell";

export interface FakeCall {
  name: string;
  args: unknown;
}

/** Answers a command; throwing (or rejecting) with a text makes the shell reject with that text. */
// `never` lets an answer declare the argument record it expects for its command.
export type FakeAnswer = (args: never) => unknown;

export interface FakeHttpRequest {
  method: string;
  url: string;
  headers: [string, string][];
  body: Uint8Array | null;
  maxRedirections?: number;
  connectTimeout?: number;
}

export interface FakeHttpResponse {
  status?: number;
  statusText?: string;
  /** The final URL; the request's URL when left out. */
  url?: string;
  headers?: [string, string][];
  body?: string | Uint8Array;
}

export type FakeHttpHandler = (request: FakeHttpRequest) => FakeHttpResponse | Promise<FakeHttpResponse>;

export interface FakeShell {
  readonly shell: OrvantaShell;
  /** Every invoke in order, including the ones the fake refused. */
  readonly calls: FakeCall[];
  /** The arguments of every call of one command, in order. */
  argsOf(name: string): unknown[];
  answer(name: string, answer: FakeAnswer): void;
  emit(event: string, payload?: unknown): void;
  listenerCount(event: string): number;
  /** Answers `http.fetch` transfers; without a handler every URL is outside the scope. */
  serveHttp(handler: FakeHttpHandler): void;
}

const UNSUPPORTED = new Set(["updater.check", "updater.download_and_install", "updater.cancel", "process.restart"]);

const textOfFailure = (reason: unknown): string =>
  typeof reason === "string" ? reason : reason instanceof Error ? reason.message : String(reason);

export function createFakeShell(): FakeShell {
  const calls: FakeCall[] = [];
  const answers = new Map<string, FakeAnswer>();
  const listeners = new Map<string, Set<(payload: unknown) => void>>();
  // Keyed by the page's own transfer id.
  const transfers = new Map<number, () => void>();
  let httpHandler: FakeHttpHandler | undefined;

  const http: Record<string, FakeAnswer> = {
    "http.fetch": async (args: {
      id: number;
      method: string;
      url: string;
      headers: [string, string][];
      body: BridgeBody | null;
      maxRedirections?: number;
      connectTimeout?: number;
    }) => {
      if (!httpHandler) throw `url not allowed on the configured scope: ${args.url}`;
      if (transfers.has(args.id)) throw "http.fetch: id already in use";
      const request: FakeHttpRequest = {
        method: args.method,
        url: args.url,
        headers: args.headers,
        body: args.body === null ? null : fromBridgeBody(args.body),
        maxRedirections: args.maxRedirections,
        connectTimeout: args.connectTimeout,
      };
      const cancelled = new Promise<never>((_, reject) => {
        transfers.set(args.id, () => reject("request cancelled"));
      });
      const handler = httpHandler;
      try {
        const answered = await Promise.race([Promise.resolve().then(() => handler(request)), cancelled]);
        const body = answered.body ?? "";
        return {
          status: answered.status ?? 200,
          statusText: answered.statusText ?? "",
          url: answered.url ?? request.url,
          headers: answered.headers ?? [],
          body: toBridgeBody(typeof body === "string" ? new TextEncoder().encode(body) : body),
        };
      } finally {
        transfers.delete(args.id);
      }
    },
    "http.fetch_cancel": (args: { id: number }) => {
      transfers.get(args.id)?.();
      return null;
    },
  };

  const platformAnswer = (name: string): FakeAnswer => {
    if (http[name]) return http[name];
    if (name.startsWith("window.") || name === "opener.open_url") return () => null;
    if (UNSUPPORTED.has(name)) {
      return () => {
        throw `${name} is not supported on this platform`;
      };
    }
    if (name.includes(".")) {
      return () => {
        throw `${name} not allowed`;
      };
    }
    return () => {
      throw `Command ${name} not found`;
    };
  };

  const shell: OrvantaShell = {
    invoke(name, args) {
      calls.push({ name, args });
      const answer = answers.get(name) ?? platformAnswer(name);
      return Promise.resolve()
        .then(() => answer(args as never))
        .catch((reason: unknown) => Promise.reject(textOfFailure(reason)));
    },
    listen(event, handler) {
      const set = listeners.get(event) ?? new Set();
      listeners.set(event, set);
      // A fresh function per registration, so one handler registered twice is two listeners.
      const registered = (payload: unknown) => handler(payload);
      set.add(registered);
      return Promise.resolve(() => {
        set.delete(registered);
      });
    },
  };

  return {
    shell,
    calls,
    argsOf: (name) => calls.filter((call) => call.name === name).map((call) => call.args),
    answer: (name, answer) => {
      answers.set(name, answer);
    },
    emit: (event, payload = null) => {
      for (const listener of [...(listeners.get(event) ?? [])]) listener(payload);
    },
    listenerCount: (event) => listeners.get(event)?.size ?? 0,
    serveHttp: (handler) => {
      httpHandler = handler;
    },
  };
}

/** Puts a fresh fake where the native shell would be and returns it. */
export function installFakeShell(target: Window = window): FakeShell {
  const fake = createFakeShell();
  target.__orvantaShell = fake.shell;
  return fake;
}

/** Takes the shell away again, as on a page without the native host. */
export function removeShell(target: Window = window): void {
  delete target.__orvantaShell;
}
