// Test fixtures of the service layer: a fake shell answering HTTP, and signed-in accounts.
import { installFakeShell, type FakeHttpRequest, type FakeHttpResponse, type FakeShell } from "../host/shell.fake";
import { saveSession } from "./accounts/accounts";
import type { Account } from "./accounts/account-types";
import { connectSessions } from "./accounts/session-loss";

// The request core reaches the stored sessions, as the entry links them in the program.
connectSessions();

export const testAccount = (id: string): Account => ({ accountId: id, email: `${id}@example.test`, displayName: id });

/** Stores the accounts in order with the tokens "token-<id>"; the last one is active. */
export function signInAccounts(...ids: string[]): void {
  for (const id of ids) saveSession(`token-${id}`, testAccount(id));
}

export const json = (body: unknown, status = 200): FakeHttpResponse => ({
  status,
  headers: [["Content-Type", "application/json"]],
  body: JSON.stringify(body),
});

export interface ServiceFake {
  fake: FakeShell;
  requests: FakeHttpRequest[];
  /** Requests still waiting for `answer`, in arrival order. */
  waiting: { request: FakeHttpRequest; answer: (response: FakeHttpResponse) => void }[];
}

/**
 * A fake shell whose HTTP handler answers through `respond`; when that returns undefined the
 * request waits until the test answers it through `waiting`.
 */
export function serveService(
  respond: (request: FakeHttpRequest) => FakeHttpResponse | Promise<FakeHttpResponse> | undefined = () => json({}),
): ServiceFake {
  const fake = installFakeShell();
  const service: ServiceFake = { fake, requests: [], waiting: [] };
  fake.serveHttp((request) => {
    service.requests.push(request);
    const answered = respond(request);
    if (answered !== undefined) return answered;
    return new Promise((resolve) => service.waiting.push({ request, answer: resolve }));
  });
  return service;
}

export const headerOf = (request: FakeHttpRequest, name: string): string | undefined =>
  request.headers.find(([key]) => key.toLowerCase() === name.toLowerCase())?.[1];

export const bodyText = (request: FakeHttpRequest): string =>
  request.body ? new TextDecoder().decode(request.body) : "";

/** Lets pending promise chains (the fake shell's invokes) run. */
export const settle = (): Promise<void> => new Promise((resolve) => setTimeout(resolve, 0));
