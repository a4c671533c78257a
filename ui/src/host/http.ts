import { base64ToBytes, bytesToBase64 } from "./base64";
import { invoke } from "./commands";

/** `fetch` options plus the two transfer limits the shell's HTTP client understands. */
export interface HostFetchInit extends RequestInit {
  /** Redirects followed before the answer is returned as it is; 0 follows none. */
  maxRedirections?: number;
  /** Milliseconds allowed for establishing the connection. */
  connectTimeout?: number;
}

interface ResponseHead {
  status: number;
  statusText: string;
  url: string;
  headers: [string, string][];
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

/**
 * HTTP through the native shell instead of the web view's network stack: same call shape as
 * `fetch`, resolving with a standard `Response` once the whole answer has arrived. An aborted signal
 * cancels the transfer in the shell and rejects with the signal's reason (an "AbortError").
 */
export async function hostFetch(input: string | URL, init: HostFetchInit = {}): Promise<Response> {
  const { maxRedirections, connectTimeout, signal, ...requestInit } = init;
  signal?.throwIfAborted();
  // Request normalises the method, the headers and every body kind fetch accepts (text, bytes,
  // form data with its multipart boundary, ...), exactly as fetch itself would send them.
  const request = new Request(input, requestInit);
  const bodyBytes = request.body ? new Uint8Array(await request.arrayBuffer()) : null;
  signal?.throwIfAborted();

  let rid: number | undefined;
  let cancelled = false;
  const cancel = () => {
    if (rid === undefined || cancelled) return;
    cancelled = true;
    invoke("http.fetch_cancel", { rid }).catch(ignore);
  };
  signal?.addEventListener("abort", cancel, { once: true });
  try {
    rid = await invoke<number>("http.fetch", {
      method: request.method,
      url: request.url,
      headers: [...request.headers],
      body: bodyBytes ? bytesToBase64(bodyBytes) : null,
      ...(maxRedirections === undefined ? {} : { maxRedirections }),
      ...(connectTimeout === undefined ? {} : { connectTimeout }),
    });
    if (signal?.aborted) {
      cancel();
      throw abortReason(signal);
    }
    let head: ResponseHead;
    try {
      head = await invoke<ResponseHead>("http.fetch_send", { rid });
    } catch (failure) {
      throw signal?.aborted ? abortReason(signal) : failure;
    }
    if (signal?.aborted || !isResponseStatus(head.status)) {
      invoke("http.fetch_cancel_body", { rid }).catch(ignore);
      throw signal?.aborted ? abortReason(signal) : new UnusableStatusError(head.status);
    }
    const body = await invoke<string>("http.fetch_read_body", { rid });
    signal?.throwIfAborted();
    const response = new Response(NULL_BODY_STATUSES.has(head.status) ? null : base64ToBytes(body), {
      status: head.status,
      statusText: head.statusText,
      headers: head.headers,
    });
    // The constructor cannot set the final URL; callers read it as from fetch.
    Object.defineProperty(response, "url", { value: head.url });
    return response;
  } finally {
    signal?.removeEventListener("abort", cancel);
  }
}
