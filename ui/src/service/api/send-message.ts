// Sending a message: its own request to the service's send path, JSON or multipart with files.
import { serviceOrigin } from "../../page/build-settings";
import { translate } from "../../i18n";
import { invalidateLists } from "../cache/cache-mail";
import { encodeMultipart, formHasFile, formToObject } from "./form-data";
import { activeSession, requestSession, serviceFetch } from "../request/request-core";
import { sessionExpiredError } from "../request/request-errors";
import { isShowableBody, serviceErrorMember } from "../request/service-error-member";
import { handleSessionExpired } from "../accounts/session-loss";

export const sendPath = "/api/mobile/mail/send";

const connectTimeoutMs = 60_000;

/** The text for a refused send: the service's own, else a short plain body, else a general one. */
export async function sendErrorText(response: Response): Promise<string> {
  let text = "";
  try {
    text = await response.text();
  } catch {
    text = "";
  }
  const fallback = translate("Failed to send message.");
  if (text === "") return fallback;
  const member = serviceErrorMember(text);
  if (member) return member;
  const trimmed = text.trim();
  return trimmed && isShowableBody(trimmed) ? trimmed : fallback;
}

/**
 * Sends the composer's form; resolves with the service's answer, whose 2xx flag is all that counts.
 * No bound on the whole exchange: a large message on a slow line may upload for long, and the
 * shell gives up a transfer only when it stalls.
 */
export async function sendMessage(form: FormData, account?: string): Promise<Response> {
  // A message of an account that is no longer signed in fails here and ends nobody's session.
  const session = account === undefined ? activeSession() : requestSession(account);
  if (!session.token) {
    handleSessionExpired(session.accountId);
    throw sessionExpiredError();
  }
  let headers: Record<string, string>;
  let body: string | Uint8Array;
  if (formHasFile(form)) {
    const multipart = await encodeMultipart(form);
    headers = { "Content-Type": multipart.contentType };
    body = multipart.bytes;
  } else {
    headers = { "Content-Type": "application/json" };
    body = JSON.stringify(formToObject(form));
  }

  const response = await serviceFetch(`${serviceOrigin}${sendPath}`, {
    method: "POST",
    headers,
    body,
    credentials: { session },
    connectTimeout: connectTimeoutMs,
    namesScopeRefusal: true,
  });
  if (!response.ok) throw new Error(await sendErrorText(response));
  for (const folder of ["Sent", "INBOX", "Drafts"]) invalidateLists(folder, session.accountId);
  return response;
}
