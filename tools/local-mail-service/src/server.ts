import { createServer, type IncomingMessage, type ServerResponse } from "node:http";
import type { AddressInfo } from "node:net";
import { controlRoutes } from "./controls/control-routes.ts";
import { Faults, type FaultRule } from "./controls/faults.ts";
import { RequestLog } from "./controls/request-log.ts";
import { corsHeaders, isAllowedOrigin, preflightHeaders } from "./http/cors.ts";
import { JSON_BODY_LIMIT, readBody, SEND_BODY_LIMIT } from "./http/request-body.ts";
import { Router, ServiceError, type Reply, type RequestContext } from "./http/router.ts";
import { accountRoutes } from "./routes/account-routes.ts";
import { actionRoutes } from "./routes/action-routes.ts";
import { attachmentRoutes } from "./routes/attachment-routes.ts";
import { authRoutes } from "./routes/auth-routes.ts";
import { draftRoutes } from "./routes/draft-routes.ts";
import { fileRoutes } from "./routes/file-routes.ts";
import { listRoutes } from "./routes/list-routes.ts";
import { messageRoutes } from "./routes/message-routes.ts";
import { sendRoute } from "./routes/send-route.ts";
import { settingsRoutes } from "./routes/settings-routes.ts";
import type { BulkFill } from "./sample/generate.ts";
import { ServiceState } from "./store/service-state.ts";
import { StateFile } from "./store/state-file.ts";

export const SERVICE_HOST = "127.0.0.1";
const CONTROL_PREFIX = "/__control/";

export interface ServiceOptions {
  port: number;
  testControls: boolean;
  seed: number;
  /** "Now" of the sample data; defaults to the start of the current hour. */
  anchorMs?: number;
  /** A large generated folder in the first account (kept over resets). */
  bulk?: BulkFill;
  /** Keeps the state (mailboxes, sessions, settings) in this folder between runs. */
  dataDir?: string;
  /** With a data folder: the sample data in place of what an earlier run kept. */
  fresh?: boolean;
}

export interface RunningService {
  origin: string;
  port: number;
  state: ServiceState;
  /** Where the state is kept, when it is; `restored` says the run took over an earlier run's. */
  kept?: { path: string; restored: boolean };
  close(): Promise<void>;
}

export async function startMailService(options: ServiceOptions): Promise<RunningService> {
  const anchorMs = options.anchorMs ?? Math.floor(Date.now() / 3_600_000) * 3_600_000;
  const stateFile = options.dataDir === undefined ? undefined : new StateFile(options.dataDir);
  const restored = options.fresh ? undefined : stateFile?.read();
  const state = new ServiceState(
    { seed: options.seed, anchorMs, ...(options.bulk ? { bulk: options.bulk } : {}) },
    restored,
  );
  const faults = new Faults();
  const log = new RequestLog();
  const hanging = new Set<ServerResponse>();
  const releaseHanging = () => {
    for (const res of hanging) res.destroy();
    hanging.clear();
  };

  const api = new Router();
  for (const register of [
    authRoutes,
    listRoutes,
    messageRoutes,
    actionRoutes,
    draftRoutes,
    sendRoute,
    accountRoutes,
    settingsRoutes,
    fileRoutes,
    attachmentRoutes,
  ]) {
    register(api, state);
  }
  const controls = new Router();
  controlRoutes(controls, { state, faults, log, releaseHanging });

  let origin = "";
  const server = createServer((req, res) => {
    handle(req, res).catch((err: unknown) => {
      console.error("local mail service: request failed:", err instanceof Error ? err.message : err);
      if (!res.headersSent) send(res, { status: 500, json: { error: "Internal error" } }, {});
    });
  });

  async function handle(req: IncomingMessage, res: ServerResponse): Promise<void> {
    const method = (req.method ?? "GET").toUpperCase();
    const url = new URL(req.url ?? "/", origin);
    const requestOrigin = req.headers.origin;
    if (method === "OPTIONS") {
      if (isAllowedOrigin(requestOrigin)) send(res, { status: 204 }, preflightHeaders(requestOrigin));
      else send(res, { status: 403, json: { error: "Origin not allowed" } }, {});
      return;
    }
    const cors = corsHeaders(requestOrigin);
    const isControl = url.pathname.startsWith(CONTROL_PREFIX);
    if (isControl && !options.testControls) {
      send(res, { status: 404, json: { error: "Not found" } }, cors);
      return;
    }
    const entry = isControl ? undefined : log.record(method, req.url ?? "/", req.headers);
    const fault = isControl ? undefined : faults.take(method, url.pathname);
    if (fault?.delayMs) await new Promise((resolve) => setTimeout(resolve, fault.delayMs));
    if (fault?.hang) {
      hanging.add(res);
      res.on("close", () => hanging.delete(res));
      return;
    }
    const reply =
      fault && (fault.status !== undefined || fault.body !== undefined)
        ? faultReply(fault)
        : await dispatch(isControl ? controls : api, req, method, url);
    if (entry) entry.status = reply.status;
    send(res, reply, cors);
    stateFile?.saveSoon(state);
  }

  async function dispatch(router: Router, req: IncomingMessage, method: string, url: URL): Promise<Reply> {
    const match = router.match(method, url.pathname);
    if (match.kind === "none") return { status: 404, json: { error: "Not found" } };
    if (match.kind === "wrong-method") return { status: 405, json: { error: "Method not allowed" } };
    let body: Promise<Buffer> | undefined;
    const ctx: RequestContext = {
      method,
      url,
      headers: req.headers,
      params: match.params,
      origin,
      body: () =>
        (body ??= readBody(req, url.pathname === "/api/mobile/mail/send" ? SEND_BODY_LIMIT : JSON_BODY_LIMIT)),
    };
    try {
      return await match.handler(ctx);
    } catch (err) {
      if (err instanceof ServiceError) return { status: err.status, json: { error: err.message } };
      throw err;
    }
  }

  await new Promise<void>((resolve, reject) => {
    server.once("error", reject);
    server.listen(options.port, SERVICE_HOST, () => resolve());
  });
  const port = (server.address() as AddressInfo).port;
  origin = `http://${SERVICE_HOST}:${port}`;

  return {
    origin,
    port,
    state,
    ...(stateFile ? { kept: { path: stateFile.path, restored: restored !== undefined } } : {}),
    close: () =>
      new Promise<void>((resolve) => {
        releaseHanging();
        server.close(() => resolve());
        server.closeAllConnections();
      }).then(() => stateFile?.saveNow(state)),
  };
}

function faultReply(fault: FaultRule): Reply {
  const headers: Record<string, string> = { ...fault.headers };
  if (fault.contentType !== undefined) headers["content-type"] = fault.contentType;
  return { status: fault.status ?? 200, headers, body: fault.body ?? "" };
}

function send(res: ServerResponse, reply: Reply, extraHeaders: Record<string, string>): void {
  const headers: Record<string, string> = { "cache-control": "no-store", ...extraHeaders, ...reply.headers };
  let body: Buffer | string | undefined = reply.body;
  if (body === undefined && reply.json !== undefined) {
    body = JSON.stringify(reply.json);
    headers["content-type"] ??= "application/json; charset=utf-8";
  }
  res.writeHead(reply.status, headers);
  res.end(body ?? "");
}
