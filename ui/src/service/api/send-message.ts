// Sending a message: its own request to the service's send path, JSON or multipart with files.
import { serviceOrigin } from "../../page/build-settings";
import { hostFetch } from "../../host";
import { translate } from "../../i18n";
import { getAccountToken, getActiveAccountId } from "../accounts/accounts";
import { invalidateLists } from "../cache/cache-mail";
import { encodeMultipart, formHasFile, formToObject } from "./form-data";
import { endsSession } from "../request/request-core";
import { sessionExpiredError, transportDetail } from "../request/request-errors";
import { isShowableBody, serviceErrorMember } from "../request/service-error-member";
import { handleSessionExpired } from "../accounts/session-loss";
import { withTimeBound } from "../request/time-bound";

export const sendPath = "/api/mobile/mail/send";

const connectTimeoutMs = 60_000;

/** The whole send may take two minutes plus a second for every 100,000 bytes of the message. */
export const sendTimeBoundMs = (bodyBytes: number): number => 120_000 + Math.ceil(bodyBytes / 100_000) * 1000;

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

/** Sends the composer's form; resolves with the service's answer, whose 2xx flag is all that counts. */
export async function sendMessage(form: FormData): Promise<Response> {
  const accountId = getActiveAccountId();
  const token = getAccountToken(accountId);
  if (!token) {
    handleSessionExpired(accountId);
    throw sessionExpiredError();
  }
  const headers: Record<string, string> = { Accept: "application/json", Authorization: `Bearer ${token}` };
  let body: string | Uint8Array;
  if (formHasFile(form)) {
    const multipart = await encodeMultipart(form);
    headers["Content-Type"] = multipart.contentType;
    body = multipart.bytes;
  } else {
    headers["Content-Type"] = "application/json";
    body = JSON.stringify(formToObject(form));
  }

  let response: Response;
  try {
    response = await withTimeBound(sendTimeBoundMs(body.length), (signal) =>
      hostFetch(`${serviceOrigin}${sendPath}`, {
        method: "POST",
        headers,
        body: body as BodyInit,
        maxRedirections: 0,
        connectTimeout: connectTimeoutMs,
        signal,
      }),
    );
  } catch (failure) {
    const detail = transportDetail(failure);
    const key = detail.toLowerCase().includes("not allowed")
      ? "Cannot reach the mail server (permission): {detail}"
      : "Cannot reach the mail server: {detail}";
    throw new Error(translate(key, { detail }));
  }
  if (endsSession(response.status)) {
    handleSessionExpired(accountId);
    throw sessionExpiredError();
  }
  if (!response.ok) throw new Error(await sendErrorText(response));
  for (const folder of ["Sent", "INBOX", "Drafts"]) invalidateLists(folder);
  return response;
}
