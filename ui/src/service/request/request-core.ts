// The single road from the interface to the mail API: the active account's bearer token, the shell's
// HTTP client (never the web view's own network stack), no redirects followed, one error text per
// failure, and 401/302 as the end of the session of the account the token belonged to.
import { serviceOrigin } from "../../page/build-settings";
import { hostFetch, type HostFetchInit } from "../../host";
import { translate } from "../../i18n";
import { getAccountToken, getActiveAccountId } from "../accounts/accounts";
import { currentReadSignal } from "./read-cancellation";
import { cancelledError, isCancelledError, sessionExpiredError, transportDetail } from "./request-errors";
import { isShowableBody, serviceErrorMember } from "./service-error-member";
import { handleSessionExpired } from "../accounts/session-loss";

export const apiBaseUrl = `${serviceOrigin}/api/mail`;

export type HeaderMap = Record<string, string>;

export interface ApiRequestOptions extends Omit<HostFetchInit, "headers" | "body" | "method"> {
  method?: string;
  headers?: HeaderMap;
  body?: string | null;
}

const findHeader = (headers: HeaderMap, name: string): string | undefined =>
  Object.keys(headers).find((key) => key.toLowerCase() === name.toLowerCase());

/** "Accept: application/json", the extra headers, then the bearer token of the given or active account. */
export function authHeaders(extra: HeaderMap = {}, token?: string | null): HeaderMap {
  const headers: HeaderMap = { Accept: "application/json" };
  for (const [name, value] of Object.entries(extra)) {
    const existing = findHeader(headers, name);
    if (existing) delete headers[existing];
    headers[name] = value;
  }
  const bearer = token || getAccountToken();
  if (bearer) {
    const existing = findHeader(headers, "Authorization");
    if (existing) delete headers[existing];
    headers.Authorization = `Bearer ${bearer}`;
  }
  return headers;
}

/** True for 401 and 302: the token is no longer accepted. */
export const endsSession = (status: number): boolean => status === 401 || status === 302;

async function failureDetail(response: Response): Promise<string> {
  let text = "";
  try {
    text = (await response.text()).trim();
  } catch {
    text = "";
  }
  const detail = text ? (serviceErrorMember(text) ?? text) : "";
  return detail && isShowableBody(detail) ? detail : `HTTP ${response.status}`;
}

export async function apiRequest<T = unknown>(path: string, options: ApiRequestOptions = {}): Promise<T | null> {
  const { method: givenMethod, headers: extraHeaders, body, ...fetchOptions } = options;
  const method = (givenMethod ?? "GET").toUpperCase();
  const accountId = getActiveAccountId();
  const headers = authHeaders(extraHeaders, getAccountToken(accountId));
  const hasBody = body !== undefined && body !== null && body !== "";
  if (hasBody && !findHeader(headers, "Content-Type")) headers["Content-Type"] = "application/json";

  const init: HostFetchInit = { method, headers, maxRedirections: 0, ...fetchOptions };
  if (hasBody) init.body = body;
  if (method === "GET" && !fetchOptions.signal) init.signal = currentReadSignal();

  let response: Response;
  try {
    response = await hostFetch(`${apiBaseUrl}${path}`, init);
  } catch (failure) {
    if (isCancelledError(failure) || init.signal?.aborted) throw cancelledError();
    throw new Error(translate("Cannot reach the mail server: {detail}", { detail: transportDetail(failure) }));
  }

  if (endsSession(response.status)) {
    handleSessionExpired(accountId);
    throw sessionExpiredError();
  }
  if (!response.ok) {
    throw new Error(translate("Request failed: {detail}", { detail: await failureDetail(response) }));
  }
  if (response.status === 204) return null;
  const contentType = response.headers.get("Content-Type") ?? "";
  const text = await response.text();
  if (text === "") return null;
  if (!contentType.includes("application/json")) {
    throw new Error(`Expected JSON from ${path}, got ${contentType || "unknown"}`);
  }
  try {
    return JSON.parse(text) as T;
  } catch {
    throw new Error(`Invalid JSON from ${path}`);
  }
}
