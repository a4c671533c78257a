import { invoke } from "./commands";
import { fromBridgeBody, toBridgeBody, type BridgeBody } from "./http-body";

/** `fetch` options plus the two transfer limits the shell's HTTP client understands. */
export interface HostFetchInit extends RequestInit {
  /** Redirects followed before the answer is returned as it is; 0 follows none. */
  maxRedirections?: number;
  /** Milliseconds allowed for establishing the connection. */
  connectTimeout?: number;
}

/** The shell's whole answer to `http.fetch`, head and body in one message. */
interface HostAnswer {
  status: number;
  statusText: string;
  url: string;
  headers: [string, string][];
  body: BridgeBody;
}

// Statuses whose responses carry no body; the Response constructor refuses one for them.
const NULL_BODY_STATUSES = new Set([204, 205, 304]);

/**
 * A final status a `Response` cannot carry (outside 200–599, such as a final 1xx or a 600 from a
 * broken server): the answer was received but is unusable, which is a failed request, not a
 * failed connection.
 */
export class UnusableStatusError extends Error {
  readonly status: number;

  constructor(status: number) {
    super(`HTTP ${status}`);
    this.name = "UnusableStatusError";
    this.status = status;
  }
}

const isResponseStatus = (status: number): boolean => Number.isInteger(status) && status >= 200 && status <= 599;

const abortReason = (signal: AbortSignal): unknown =>
  signal.reason ?? new DOMException("The operation was aborted.", "AbortError");

const ignore = (): undefined => undefined;

// The page names its transfers itself, so a cancel can follow the fetch without waiting for an id.
let lastTransferId = 0;

/**
 * HTTP through the native shell instead of the web view's network stack: same call shape as
 * `fetch`, resolving with a standard `Response` once the whole answer has arrived, in one crossing
 * of the bridge. An aborted signal cancels the transfer in the shell and rejects with the signal's
 * reason (an "AbortError").
 */
export async function hostFetch(input: string | URL, init: HostFetchInit = {}): Promise<Response> {
  const { maxRedirections, connectTimeout, signal, ...requestInit } = init;
  signal?.throwIfAborted();
  // Request normalises the method, the headers and every body kind fetch accepts (text, bytes,
  // form data with its multipart boundary, ...), exactly as fetch itself would send them.
  const request = new Request(input, requestInit);
  const bodyBytes = request.body ? new Uint8Array(await request.arrayBuffer()) : null;
  signal?.throwIfAborted();

  lastTransferId += 1;
  const id = lastTransferId;
  const cancel = () => void invoke("http.fetch_cancel", { id }).catch(ignore);
  signal?.addEventListener("abort", cancel, { once: true });
  let answer: HostAnswer;
  try {
    answer = await invoke<HostAnswer>("http.fetch", {
      id,
      method: request.method,
      url: request.url,
      headers: [...request.headers],
      body: bodyBytes ? toBridgeBody(bodyBytes) : null,
      ...(maxRedirections === undefined ? {} : { maxRedirections }),
      ...(connectTimeout === undefined ? {} : { connectTimeout }),
    });
  } catch (failure) {
    throw signal?.aborted ? abortReason(signal) : failure;
  } finally {
    signal?.removeEventListener("abort", cancel);
  }
  // An abort while the answer was on its way back: the transfer has ended, there is nothing to cancel.
  signal?.throwIfAborted();
  if (!isResponseStatus(answer.status)) throw new UnusableStatusError(answer.status);
  const response = new Response(NULL_BODY_STATUSES.has(answer.status) ? null : fromBridgeBody(answer.body), {
    status: answer.status,
    statusText: answer.statusText,
    headers: answer.headers,
  });
  // The constructor cannot set the final URL; callers read it as from fetch.
  Object.defineProperty(response, "url", { value: answer.url });
  return response;
}
