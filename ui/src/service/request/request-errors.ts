import { translate } from "../../i18n";

/** The failure of a read cancelled by an account switch or a lost session; callers drop it. */
export function cancelledError(): Error {
  const error = new Error("Request cancelled");
  error.name = "AbortError";
  return error;
}

export function isCancelledError(error: unknown): boolean {
  if (typeof error !== "object" || error === null) return false;
  const { name, message } = error as { name?: unknown; message?: unknown };
  return name === "AbortError" || (typeof message === "string" && message.includes("Request cancelled"));
}

/**
 * The service answered, and not with success. The message is the request's failure text; `reason`
 * is the service's own words from it, which is what a user is shown (null when the answer carried
 * none fit to show and the message only names the status).
 */
export class ServiceRefusalError extends Error {
  constructor(
    message: string,
    readonly reason: string | null,
  ) {
    super(message);
    this.name = "ServiceRefusalError";
  }
}

/** A 2xx answer whose shape is not the record the request promises (the service or a proxy between). */
export const unreadableAnswerError = (): Error =>
  new Error(translate("The mail server sent an answer this app cannot read."));

/** Made afresh at each use, in the language current at that moment. */
export const sessionExpiredError = (): Error => new Error(translate("Session expired. Please log in again."));

/** The failure's own text, trimmed, or the translated "Network request failed" when it has none. */
function transportDetail(failure: unknown): string {
  const text =
    failure instanceof Error ? failure.message : typeof failure === "string" ? failure : String(failure ?? "");
  return text.trim() || translate("Network request failed");
}

/**
 * The error for a request that never got an answer. The shell's refusals ("url not allowed on the
 * configured scope: …", "… not allowed") get the permission text where the caller names them.
 */
export function transportFailure(failure: unknown, { namesScopeRefusal }: { namesScopeRefusal: boolean }): Error {
  const detail = transportDetail(failure);
  const key =
    namesScopeRefusal && detail.toLowerCase().includes("not allowed")
      ? "Cannot reach the mail server (permission): {detail}"
      : "Cannot reach the mail server: {detail}";
  return new Error(translate(key, { detail }));
}
