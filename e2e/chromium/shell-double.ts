// Injected before the page loads: the in-memory shell stands where the native one would be, and its
// controller is reachable from the test as window.__orvantaShellDouble. When the test carries HTTP
// (see `launchBrowser`), the shell's `http.fetch` goes through it to a real server.
import { base64ToBytes, bytesToBase64 } from "../../ui/src/host/base64";
import { installFakeShell, type FakeShell } from "../../ui/src/host/shell.fake";

/** A transfer of the shell's HTTP service as the test's carrier receives it; bodies in base64. */
export interface CarriedRequest {
  method: string;
  url: string;
  headers: [string, string][];
  body: string | null;
  maxRedirections?: number;
}

export interface CarriedResponse {
  status: number;
  statusText: string;
  url: string;
  headers: [string, string][];
  body: string;
}

declare global {
  interface Window {
    __orvantaShellDouble?: FakeShell;
    /** Present when the test carries HTTP; rejects with the shell's error text. */
    __orvantaShellHttp?: (request: CarriedRequest) => Promise<CarriedResponse>;
  }
}

window.__orvantaShellDouble = installFakeShell(window);
window.__orvantaShellDouble.serveHttp(async (request) => {
  const carry = window.__orvantaShellHttp;
  if (!carry) throw `url not allowed on the configured scope: ${request.url}`;
  try {
    const answer = await carry({
      method: request.method,
      url: request.url,
      headers: request.headers,
      body: request.body === null ? null : bytesToBase64(request.body),
      maxRedirections: request.maxRedirections,
    });
    return { ...answer, body: base64ToBytes(answer.body) };
  } catch (failure) {
    // A binding's rejection arrives as an Error; the shell rejects with plain text.
    throw failure instanceof Error ? failure.message : String(failure);
  }
});
