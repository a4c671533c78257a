import { randomUUID } from "node:crypto";
import type { MailAddress, StoredMessage } from "./types.ts";

export type NewMessage = Omit<StoredMessage, "uid" | "folder">;

export interface MessageFields {
  from: MailAddress;
  to: MailAddress[];
  subject: string;
  html: string;
  plain: string;
  date: string;
  cc?: MailAddress[];
  uuid?: string;
  threadId?: string;
  isRead?: boolean;
}

/** A message record with the defaults of ordinary delivered mail. */
export function newMessage(fields: MessageFields): NewMessage {
  const uuid = fields.uuid ?? randomUUID();
  const domain = fields.from.address.split("@")[1] ?? "localhost";
  return {
    uuid,
    subject: fields.subject,
    from: fields.from,
    to: fields.to,
    cc: fields.cc ?? [],
    replyTo: [],
    date: fields.date,
    isRead: fields.isRead ?? false,
    isFlagged: false,
    htmlBody: fields.html,
    plainBody: fields.plain,
    messageId: `<${uuid.replace(/-/g, "").slice(0, 20)}@${domain}>`,
    threadId: fields.threadId ?? uuid,
    attachments: [],
    mailedBy: domain,
    signedBy: domain,
    encrypted: true,
    extraBytes: 1800,
  };
}

export interface ParsedAddressList {
  addresses: MailAddress[];
  /** Entries that hold no usable address, as typed. */
  invalid: string[];
}

/** Parses an address list as typed ("Name <a@b>, c@d"). */
export function parseAddressList(text: string): ParsedAddressList {
  const result: ParsedAddressList = { addresses: [], invalid: [] };
  for (const part of text.split(/[,;](?=(?:[^"]*"[^"]*")*[^"]*$)/)) {
    const entry = part.trim();
    if (entry === "") continue;
    const angled = /^(.*)<([^<>\s]+@[^<>\s]+\.[^<>\s]+)>$/.exec(entry);
    if (angled) {
      result.addresses.push({ name: (angled[1] as string).trim().replace(/^"|"$/g, ""), address: angled[2] as string });
    } else if (/^[^\s@<>]+@[^\s@<>]+\.[^\s@<>]+$/.test(entry)) {
      result.addresses.push({ name: "", address: entry });
    } else {
      result.invalid.push(entry);
    }
  }
  return result;
}
