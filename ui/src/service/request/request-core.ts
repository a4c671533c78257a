// The single road from the interface to the mail service: every request goes through the shell's
// HTTP client (never the web view's own network stack) with the same headers, no redirect followed,
// one text per failure, and 401/302 as the end of the session of the account whose token it carried.
import * as v from "valibot";
import { serviceOrigin } from "../../page/build-settings";
import { hostFetch, UnusableStatusError, type HostFetchInit } from "../../host";
import { translate } from "../../i18n";
import { currentReadSignal } from "./read-cancellation";
import {
  cancelledError,
  isCancelledError,
  ServiceRefusalError,
  sessionExpiredError,
  transportFailure,
  unreadableAnswerError,
} from "./request-errors";
import { isShowableBody, serviceErrorMember } from "./service-error-member";
import { withTimeBound } from "./time-bound";

export const apiBaseUrl = `${serviceOrigin}/api/mail`;

export type HeaderMap = Record<string, string>;

/** The active account and its token, looked up once when a request starts. */
export interface ActiveSession {
  accountId: string | null;
  token: string | null;
}

/**
 * What the request core needs of the stored sessions. The accounts register it when they load:
 * sign-in and sign-out are built on this core, so it cannot import them itself.
 */
export interface SessionLink {
  activeSession(): ActiveSession;
  /** The named account and its token (null when it is no longer signed in on this device). */
  sessionOf(accountId: string): ActiveSession;
  /** The service no longer accepts the account's token (null: the request was made without one). */
  sessionEnded(accountId: string | null): void;
}

let sessions: SessionLink | null = null;

export function linkSessions(link: SessionLink): void {
  sessions = link;
}

function linkedSessions(): SessionLink {
  if (!sessions) throw new Error("The request core was used before the accounts registered their session link");
  return sessions;
}

export const activeSession = (): ActiveSession => linkedSessions().activeSession();

/**
 * The session a request goes with: the named account's when one is named (a message goes with the
 * account that wrote it, whichever is shown when it is sent), else the active one's.
 */
export function requestSession(accountId?: string): ActiveSession {
  if (accountId === undefined) return activeSession();
  const session = linkedSessions().sessionOf(accountId);
  // Never the active account's token in its place: that request would act on another mailbox.
  if (!session.token) throw sessionExpiredError();
  return session;
}

export interface ServiceRequest {
  method: string;
  /** Headers besides "Accept" (which they may replace) and the bearer token (which replaces theirs). */
  headers?: HeaderMap;
  body?: string | Uint8Array;
  /**
   * `session`: the request of that account, carrying its token; its 401 or 302 ends the account's
   * session. `token` with `refusalEndsNoSession`: 401 and 302 are answers for the caller to read
   * (sign-in, which sends no token) or to ignore (sign-out).
   */
  credentials: { session: ActiveSession } | { token: string | null; refusalEndsNoSession: true };
  /** Cancels the request: it then fails with the cancellation error. */
  signal?: AbortSignal;
  /** Milliseconds allowed for establishing the connection; the shell's own when absent. */
  connectTimeout?: number;
  /** Milliseconds allowed for the whole exchange; the shell's stall guard alone when absent. */
  timeBound?: number;
  /** A refusal by the shell's URL scope reads "(permission)" instead of like any transport failure. */
  namesScopeRefusal?: boolean;
}

const findHeader = (headers: HeaderMap, name: string): string | undefined =>
  Object.keys(headers).find((key) => key.toLowerCase() === name.toLowerCase());

/** "Accept: application/json", the extra headers, then the bearer token when there is one. */
function serviceHeaders(extra: HeaderMap, token: string | null): HeaderMap {
  const headers: HeaderMap = { Accept: "application/json" };
  for (const [name, value] of Object.entries(extra)) {
    const existing = findHeader(headers, name);
    if (existing) delete headers[existing];
    headers[name] = value;
  }
  if (token) {
    const existing = findHeader(headers, "Authorization");
    if (existing) delete headers[existing];
    headers.Authorization = `Bearer ${token}`;
  }
  return headers;
}

/** Without a reason of the service's own, the status stands in as the detail. */
const requestFailed = (reason: string | null, status: number): Error =>
  new ServiceRefusalError(translate("Request failed: {detail}", { detail: reason ?? `HTTP ${status}` }), reason);

/**
 * Sends one request to the mail service and resolves with its answer, whatever the status except a
 * session end; fails with the text for the user when the service cannot be reached.
 */
export async function serviceFetch(url: string, request: ServiceRequest): Promise<Response> {
  const { credentials, signal } = request;
  const token = "session" in credentials ? credentials.session.token : credentials.token;
  const init: HostFetchInit = {
    method: request.method,
    headers: serviceHeaders(request.headers ?? {}, token),
    maxRedirections: 0,
  };
  if (request.body !== undefined) init.body = request.body as BodyInit;
  if (request.connectTimeout !== undefined) init.connectTimeout = request.connectTimeout;
  // Under a time bound the transfer carries the bound's signal, which the caller's signal also aborts.
  const send = (transferSignal = signal) => hostFetch(url, { ...init, signal: transferSignal });

  let response: Response;
  try {
    response = request.timeBound === undefined ? await send() : await withTimeBound(request.timeBound, signal, send);
  } catch (failure) {
    if (isCancelledError(failure) || signal?.aborted) throw cancelledError();
    if (failure instanceof UnusableStatusError) throw requestFailed(null, failure.status);
    throw transportFailure(failure, { namesScopeRefusal: request.namesScopeRefusal === true });
  }

  if ("session" in credentials && (response.status === 401 || response.status === 302)) {
    linkedSessions().sessionEnded(credentials.session.accountId);
    throw sessionExpiredError();
  }
  return response;
}

/** The record an answer must be: its schema, whose type is the request's result. */
export type AnswerSchema<T> = v.GenericSchema<unknown, T>;

export interface ApiRequestOptions<T = unknown> {
  method?: string;
  headers?: HeaderMap;
  /** As a rule a JSON text; an empty text sends no body. */
  body?: string | null;
  /** A GET without one carries the shared read signal, which an account switch aborts. */
  signal?: AbortSignal;
  connectTimeout?: number;
  /**
   * The record the answer must be. A JSON answer of another shape fails the request rather than
   * reaching a caller that would break on it; no answer at all (null) is left to the caller.
   */
  answer?: AnswerSchema<T>;
  /** The account the request goes as; the active one when absent. */
  account?: string;
}

/** The service's own reason in a refusal's body, when it gave one short and plain enough to show. */
async function refusalReason(response: Response): Promise<string | null> {
  let text = "";
  try {
    text = (await response.text()).trim();
  } catch {
    text = "";
  }
  const detail = text ? (serviceErrorMember(text) ?? text) : "";
  return detail && isShowableBody(detail) ? detail : null;
}

/** A request to the mail API (`apiBaseUrl` + path) as the active account; its JSON answer or null. */
export async function apiRequest<T = unknown>(path: string, options: ApiRequestOptions<T> = {}): Promise<T | null> {
  const { method: givenMethod, headers: extraHeaders = {}, body, signal, connectTimeout, answer, account } = options;
  const session = requestSession(account);
  const method = (givenMethod ?? "GET").toUpperCase();
  const hasBody = body !== undefined && body !== null && body !== "";
  const headers =
    hasBody && !findHeader(extraHeaders, "Content-Type")
      ? { ...extraHeaders, "Content-Type": "application/json" }
      : extraHeaders;

  const response = await serviceFetch(`${apiBaseUrl}${path}`, {
    method,
    headers,
    body: hasBody ? body : undefined,
    credentials: { session },
    signal: signal ?? (method === "GET" ? currentReadSignal() : undefined),
    connectTimeout,
  });
  if (!response.ok) throw requestFailed(await refusalReason(response), response.status);
  if (response.status === 204) return null;
  const contentType = response.headers.get("Content-Type") ?? "";
  const text = await response.text();
  if (text === "") return null;
  if (!contentType.includes("application/json")) {
    throw new Error(`Expected JSON from ${path}, got ${contentType || "unknown"}`);
  }
  let parsed: unknown;
  try {
    parsed = JSON.parse(text);
  } catch {
    throw new Error(`Invalid JSON from ${path}`);
  }
  if (parsed === null || !answer) return parsed as T | null;
  // Checked, not parsed into a copy: the caller gets the answer as received, extra members and all.
  if (!v.is(answer, parsed)) throw unreadableAnswerError();
  return parsed as T;
}

/** A path value: folder names, search texts and uuids travel percent-encoded. */
export const encoded = (value: string | number): string => encodeURIComponent(String(value));

/** A read whose answer must be the given record. */
export const getJson = <T>(path: string, answer: AnswerSchema<T>): Promise<T | null> => apiRequest(path, { answer });

/** A change with a JSON body, or without a body when none is given; its answer checked when a record is given. */
export const sendJson = <T = unknown>(
  method: "POST" | "PUT" | "DELETE",
  path: string,
  body?: unknown,
  answer?: AnswerSchema<T>,
  account?: string,
): Promise<T | null> =>
  apiRequest(path, {
    method,
    body: body === undefined ? undefined : JSON.stringify(body),
    answer,
    ...(account === undefined ? {} : { account }),
  });
