import { formBody, isMultipart, jsonBody } from "../http/request-body.ts";
import { jsonReply, ServiceError, type RequestContext, type Router } from "../http/router.ts";
import type { Mailbox } from "../store/mailbox.ts";
import { newMessage, parseAddressList } from "../store/message-factory.ts";
import type { ServiceState } from "../store/service-state.ts";
import type { AttachmentDef, MailAddress } from "../store/types.ts";

// Sending: JSON of the text fields, or multipart form data with the files under "attachments[]".
// A sent message lands in the sender's sent folder and in the inbox of every local recipient.

export const RECIPIENT_LIMIT = 50;
export const HOURLY_SEND_LIMIT = 100;
export const ATTACHMENT_LIMIT_BYTES = 25 * 1024 * 1024;

interface SendRequest {
  text: Map<string, string>;
  files: File[];
}

export function sendRoute(router: Router, state: ServiceState): void {
  router.post("/api/mobile/mail/send", async (ctx) => {
    const { mailbox } = state.authenticate(ctx);
    const request = await readSendRequest(ctx);
    const field = (name: string) => request.text.get(name) ?? "";

    const lists = ["to", "cc", "bcc"].map((name) => parseAddressList(field(name)));
    const invalid = lists.flatMap((l) => l.invalid);
    if (invalid.length > 0) throw new ServiceError(400, `Invalid recipient address: ${invalid[0]}`);
    const [to, cc, bcc] = lists.map((l) => l.addresses) as [MailAddress[], MailAddress[], MailAddress[]];
    const count = to.length + cc.length + bcc.length;
    if (count === 0) throw new ServiceError(400, "Please add at least one recipient.");
    if (count > RECIPIENT_LIMIT) {
      throw new ServiceError(
        400,
        `This message has ${count} recipients, above the per-message limit of ${RECIPIENT_LIMIT}. Split it into smaller batches or contact support about bulk sending.`,
      );
    }
    checkHourlyLimit(mailbox);
    const attachments = await attachmentsOf(request.files);

    const original = findOriginal(mailbox, field("in_reply_to"));
    const html = field("html_body") || `<pre>${field("body").replace(/&/g, "&amp;").replace(/</g, "&lt;")}</pre>`;
    const message = {
      ...newMessage({
        from: { name: mailbox.profile.name, address: mailbox.account.email },
        to,
        cc,
        subject: field("subject"),
        html,
        plain: field("body"),
        date: new Date().toISOString(),
        isRead: true,
        ...(original ? { threadId: original.threadId } : {}),
      }),
      attachments,
    };
    const sent = mailbox.append(mailbox.folderByRole("sent").name, message);
    for (const address of new Set([...to, ...cc, ...bcc].map((a) => a.address.toLowerCase()))) {
      const recipient = state.byEmail(address);
      if (recipient) recipient.append("INBOX", { ...message, isRead: false, threadId: message.uuid });
    }
    mailbox.sendTimes.push(Date.now());
    return jsonReply({ success: true, messageId: sent.messageId, uid: sent.uid });
  });
}

async function readSendRequest(ctx: RequestContext): Promise<SendRequest> {
  const text = new Map<string, string>();
  const files: File[] = [];
  if (isMultipart(ctx)) {
    for (const [name, value] of (await formBody(ctx)).entries()) {
      if (typeof value === "string") text.set(name, value);
      else if (name === "attachments[]") files.push(value);
    }
  } else {
    for (const [name, value] of Object.entries(await jsonBody(ctx))) {
      if (typeof value === "string") text.set(name, value);
    }
  }
  return { text, files };
}

function checkHourlyLimit(mailbox: Mailbox): void {
  const hourAgo = Date.now() - 3_600_000;
  mailbox.sendTimes = mailbox.sendTimes.filter((t) => t > hourAgo);
  if (mailbox.sendTimes.length < HOURLY_SEND_LIMIT) return;
  const oldest = mailbox.sendTimes[0] ?? Date.now();
  const minutes = Math.max(1, Math.ceil((oldest + 3_600_000 - Date.now()) / 60_000));
  throw new ServiceError(
    429,
    `You have reached your hourly sending limit. Please wait about ${minutes} minute(s) before sending again.`,
  );
}

async function attachmentsOf(files: File[]): Promise<AttachmentDef[]> {
  const total = files.reduce((sum, f) => sum + f.size, 0);
  if (total > ATTACHMENT_LIMIT_BYTES) throw new ServiceError(413, "Attachments are too large (limit 25 MB).");
  return Promise.all(
    files.map(async (file, i) => ({
      partId: String(i + 2),
      filename: file.name || `attachment-${i + 1}`,
      contentType: file.type || "application/octet-stream",
      size: file.size,
      recipe: { kind: "bytes" as const, data: Buffer.from(await file.arrayBuffer()) },
    })),
  );
}

function findOriginal(mailbox: Mailbox, messageId: string) {
  return messageId ? mailbox.allMessages().find((m) => m.messageId === messageId) : undefined;
}
