// Opening a session: e-mail and password, then a two-factor or recovery code when the service asks.
// These requests carry no bearer token, follow no redirect (the password must never be re-sent to
// another address) and are bounded in total time.
import { serviceOrigin } from "../../page/build-settings";
import { getLocale, translate } from "../../i18n";
import { saveSession } from "./accounts";
import type { Account } from "./account-types";
import { getDeviceId } from "./device-id";
import { localizeError } from "../request/error-text";
import { serviceFetch } from "../request/request-core";
import { cancelledError } from "../request/request-errors";

export const loginPath = "/api/mobile/auth/login";
export const twoFactorPath = "/api/mobile/auth/2fa";

const connectTimeoutMs = 30_000;
const timeBoundMs = 60_000;

export interface SessionAnswer {
  token: string;
  account: Account;
  [member: string]: unknown;
}

export interface TwoFactorChallenge {
  twoFactorRequired: true;
  challengeToken: string;
  [member: string]: unknown;
}

export type SignInAnswer = SessionAnswer | TwoFactorChallenge;

export const isTwoFactorChallenge = (answer: SignInAnswer): answer is TwoFactorChallenge =>
  (answer as { twoFactorRequired?: unknown }).twoFactorRequired === true;

/**
 * POSTs a JSON body to a path of the service. Its answer is returned whatever the status: a 401 or
 * 302 here is a refused sign-in, not the end of a session.
 */
export function postJson(path: string, body: unknown, signal?: AbortSignal): Promise<Response> {
  return serviceFetch(`${serviceOrigin}${path}`, {
    method: "POST",
    headers: { "Content-Type": "application/json" },
    body: JSON.stringify(body),
    credentials: { token: null, refusalEndsNoSession: true },
    signal,
    connectTimeout: connectTimeoutMs,
    timeBound: timeBoundMs,
    namesScopeRefusal: true,
  });
}

/** The answer's JSON, whatever its status; an empty or malformed body is a failure of its own. */
export async function readJsonBody(response: Response): Promise<unknown> {
  const text = await response.text();
  const status = response.status;
  if (text === "") throw new Error(translate("Empty response ({status})", { status }));
  try {
    return JSON.parse(text) as unknown;
  } catch {
    throw new Error(translate("Invalid JSON ({status})", { status }));
  }
}

const memberOf = (answer: unknown, name: string): unknown =>
  typeof answer === "object" && answer !== null ? (answer as Record<string, unknown>)[name] : undefined;

const isStorableAccount = (value: unknown): value is Account =>
  typeof value === "object" &&
  value !== null &&
  typeof memberOf(value, "accountId") === "string" &&
  memberOf(value, "accountId") !== "";

interface SessionRequest {
  path: string;
  body: unknown;
  /** Shown for a refusal without a usable `error`, with the status. */
  refusedText: string;
  unexpectedText: string;
  challengeAllowed: boolean;
  signal?: AbortSignal;
}

async function openSession({
  path,
  body,
  refusedText,
  unexpectedText,
  challengeAllowed,
  signal,
}: SessionRequest): Promise<SignInAnswer> {
  const response = await postJson(path, body, signal);
  const answer = await readJsonBody(response);
  // The user backed out while the answer was on its way: it opens no session.
  if (signal?.aborted) throw cancelledError();
  if (!response.ok) {
    const fallback = translate(refusedText, { status: response.status });
    throw new Error(localizeError(memberOf(answer, "error"), fallback, { fallbackTranslated: true }));
  }
  if (challengeAllowed && memberOf(answer, "twoFactorRequired") === true) return answer as TwoFactorChallenge;
  const token = memberOf(answer, "token");
  const account = memberOf(answer, "account");
  if (typeof token !== "string" || token === "" || !isStorableAccount(account))
    throw new Error(translate(unexpectedText));
  saveSession(token, account);
  return answer as SessionAnswer;
}

/**
 * Signs in; a stored session, or the service's request for a code (nothing stored then). An aborted
 * `signal` cancels it: it then fails with the cancellation error and stores nothing.
 */
export function signIn(email: string, password: string, signal?: AbortSignal): Promise<SignInAnswer> {
  return openSession({
    path: loginPath,
    body: { email: email.trim(), password, deviceId: getDeviceId(), platform: "desktop", locale: getLocale() },
    refusedText: "Sign-in failed ({status})",
    unexpectedText: "Unexpected sign-in response.",
    challengeAllowed: true,
    signal,
  });
}

export async function verifyTwoFactor(
  challengeToken: string,
  code: string,
  signal?: AbortSignal,
): Promise<SessionAnswer> {
  return (await openSession({
    path: twoFactorPath,
    body: { challengeToken, code: code.trim() },
    refusedText: "Verification failed ({status})",
    unexpectedText: "Unexpected verification response.",
    challengeAllowed: false,
    signal,
  })) as SessionAnswer;
}
