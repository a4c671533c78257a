import type { IncomingHttpHeaders } from "node:http";

// A small method + path router. Patterns are literal segments and ":name" parameters; a
// parameter matches one percent-decoded path segment.

export interface Reply {
  status: number;
  headers?: Record<string, string>;
  /** Raw body; when absent and `json` is given, the JSON text of `json` is sent. */
  body?: Buffer | string;
  json?: unknown;
}

export interface RequestContext {
  method: string;
  url: URL;
  headers: IncomingHttpHeaders;
  params: Record<string, string>;
  /** The origin this service is reached at, for absolute URLs in answers. */
  origin: string;
  body(): Promise<Buffer>;
}

export type Handler = (ctx: RequestContext) => Reply | Promise<Reply>;

/** A failure answered as {"error": message} with the given status. */
export class ServiceError extends Error {
  constructor(
    readonly status: number,
    message: string,
  ) {
    super(message);
  }
}

export function jsonReply(value: unknown, status = 200): Reply {
  return { status, json: value };
}

export const ok = (): Reply => jsonReply({ success: true });

interface Route {
  method: string;
  segments: string[];
  handler: Handler;
}

export type RouteMatch =
  { kind: "found"; handler: Handler; params: Record<string, string> } | { kind: "wrong-method" } | { kind: "none" };

export class Router {
  private readonly routes: Route[] = [];

  add(method: string, pattern: string, handler: Handler): this {
    this.routes.push({ method, segments: splitPath(pattern), handler });
    return this;
  }

  get(pattern: string, handler: Handler): this {
    return this.add("GET", pattern, handler);
  }

  post(pattern: string, handler: Handler): this {
    return this.add("POST", pattern, handler);
  }

  put(pattern: string, handler: Handler): this {
    return this.add("PUT", pattern, handler);
  }

  delete(pattern: string, handler: Handler): this {
    return this.add("DELETE", pattern, handler);
  }

  match(method: string, pathname: string): RouteMatch {
    const segments = splitPath(pathname);
    let pathKnown = false;
    for (const route of this.routes) {
      const params = matchSegments(route.segments, segments);
      if (!params) continue;
      if (route.method === method) return { kind: "found", handler: route.handler, params };
      pathKnown = true;
    }
    return pathKnown ? { kind: "wrong-method" } : { kind: "none" };
  }
}

function splitPath(path: string): string[] {
  return path.split("/").filter((s, i) => i > 0 || s !== "");
}

function matchSegments(pattern: string[], actual: string[]): Record<string, string> | undefined {
  if (pattern.length !== actual.length) return undefined;
  const params: Record<string, string> = {};
  for (let i = 0; i < pattern.length; i += 1) {
    const want = pattern[i] as string;
    const got = actual[i] as string;
    if (want.startsWith(":")) {
      if (got === "") return undefined;
      try {
        params[want.slice(1)] = decodeURIComponent(got);
      } catch {
        return undefined;
      }
    } else if (want !== got) {
      return undefined;
    }
  }
  return params;
}
