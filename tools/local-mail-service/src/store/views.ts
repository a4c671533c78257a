import type { SignedLinks } from "../http/signed-links.ts";
import { sanitizeHtml } from "../sanitize/html-sanitizer.ts";
import type { Mailbox } from "./mailbox.ts";
import type { MailAddress, StoredMessage } from "./types.ts";

// The answer shapes the client reads, built from the stored records.

/**
 * Sample bodies refer to pictures on this service by this mark; the origin is only known once the
 * service listens, so it is put in when a message is answered.
 */
export const SERVICE_ORIGIN_MARK = "{{service-origin}}";

export function addressView(a: MailAddress) {
  return {
    name: a.name,
    address: a.address,
    display: a.name ? `${a.name} <${a.address}>` : a.address,
    displayShort: a.name || a.address.split("@")[0] || a.address,
  };
}

export function addressListText(list: MailAddress[]): string {
  return list.map((a) => addressView(a).display).join(", ");
}

export function contentPreview(message: StoredMessage): string {
  return message.plainBody
    .split("\n")
    .filter((line) => !line.startsWith(">"))
    .join(" ")
    .replace(/\s+/g, " ")
    .trim()
    .slice(0, 160);
}

export function summaryView(message: StoredMessage) {
  const summary: Record<string, unknown> = {
    uid: message.uid,
    uuid: message.uuid,
    folder: message.folder,
    subject: message.subject,
    from: addressView(message.from),
    to: message.to.map(addressView),
    date: message.date,
    isRead: message.isRead,
    isFlagged: message.isFlagged,
    hasAttachments: message.attachments.length > 0,
    contentPreview: contentPreview(message),
    isDraft: message.draft !== undefined,
  };
  if (message.draft) {
    Object.assign(summary, {
      id: message.draft.id,
      toRecipients: message.draft.toText,
      ccRecipients: message.draft.ccText,
      bccRecipients: message.draft.bccText,
      htmlBody: message.htmlBody,
      plainBody: message.plainBody,
    });
  }
  return summary;
}

export interface DetailOptions {
  safe: boolean;
  origin: string;
  links: SignedLinks;
  accountId: string;
}

export function attachmentPath(accountId: string, uuid: string, partId: string): string {
  return `/files/attachments/${encodeURIComponent(accountId)}/${encodeURIComponent(uuid)}/${encodeURIComponent(partId)}`;
}

export function detailView(message: StoredMessage, options: DetailOptions) {
  const replyTo = message.replyTo.length > 0 ? message.replyTo : [message.from];
  const stored = message.htmlBody.replaceAll(SERVICE_ORIGIN_MARK, options.origin);
  const html = options.safe && !message.bypassSanitizer ? sanitizeHtml(stored) : stored;
  return {
    ...summaryView(message),
    cc: message.cc.map(addressView),
    replyTo: message.replyTo.map(addressView),
    htmlBody: html,
    plainBody: message.plainBody,
    messageId: message.messageId,
    attachments: message.attachments.map((a) => ({
      partId: a.partId,
      filename: a.filename,
      size: a.size,
      contentType: a.contentType,
      isImage: a.contentType.startsWith("image/"),
      url: options.origin + options.links.sign(attachmentPath(options.accountId, message.uuid, a.partId)),
    })),
    details: {
      replyTo: replyTo.map(addressView),
      reply: addressListText(replyTo),
      mailedBy: message.mailedBy,
      signedBy: message.signedBy,
      security: { method: "tls", encrypted: message.encrypted },
    },
  };
}

export interface FolderView {
  name: string;
  displayName: string;
  role: string | null;
  messageCount: number;
  unreadCount: number;
  children: FolderView[];
}

/** The folder tree; a folder named "A/B" is a child of "A". */
export function folderTree(mailbox: Mailbox): FolderView[] {
  const views = new Map<string, FolderView>();
  const roots: FolderView[] = [];
  for (const folder of mailbox.folders) {
    const messages = mailbox.messagesOf(folder.name);
    const view: FolderView = {
      name: folder.name,
      displayName: folder.displayName,
      role: folder.role,
      messageCount: messages.length,
      unreadCount: messages.filter((m) => !m.isRead).length,
      children: [],
    };
    views.set(folder.name, view);
    const cut = folder.name.lastIndexOf("/");
    const parent = cut > 0 ? views.get(folder.name.slice(0, cut)) : undefined;
    (parent ? parent.children : roots).push(view);
  }
  return roots;
}

export function largeMessageView(mailbox: Mailbox, message: StoredMessage) {
  return {
    uid: message.uid,
    folder: message.folder,
    subject: message.subject,
    from: addressView(message.from).display,
    date: message.date,
    size: mailbox.messageBytes(message),
    hasAttachments: message.attachments.length > 0,
  };
}
