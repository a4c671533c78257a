// An attachment's bytes. The service may give an attachment a URL of its own; one without is
// asked for under the API root by message and part. Either way the bytes come through the shell's
// HTTP client, as the active account, so the reader can save them from a blob and never has the
// web view leave for the file.
import { serviceOrigin } from "../../page/build-settings";
import { activeSession, serviceFetch } from "../request/request-core";

type Uid = number | string;

/** The service's URL for an attachment: its own, or the API path of the message's part. */
export function attachmentAddress(attachment: { url?: string; partId: string }, uid: Uid, folder: string): string {
  if (attachment.url) return new URL(attachment.url, `${serviceOrigin}/`).href;
  return `${serviceOrigin}/api/mail/attachment/${encodeURIComponent(String(uid))}/${encodeURIComponent(attachment.partId)}?folder=${encodeURIComponent(folder)}`;
}

export const attachmentEndpoints = {
  /** The file at a service URL; the token travels only to the service's own origin. */
  async getAttachment(url: string): Promise<Blob> {
    const session = activeSession();
    const own = new URL(url).origin === new URL(serviceOrigin).origin;
    const response = await serviceFetch(url, {
      method: "GET",
      headers: { Accept: "*/*" },
      credentials: own ? { session } : { token: null, refusalEndsNoSession: true },
    });
    if (!response.ok) throw new Error(`Attachment download failed: HTTP ${response.status}`);
    return response.blob();
  },
};
