// What a composer starts with, worked out once from the message it answers or the draft it edits.
import type { ComposeMode } from "../../mailbox";
import { quotePolicy, sanitizeHtml } from "../../kit/html-sanitizer";
import { classifyEmailChrome } from "../../reader";
import { plainToHtml } from "./quote";

export interface ComposeFields {
  to: string;
  cc: string;
  bcc: string;
  subject: string;
}

type Prefill = Record<string, unknown>;

const text = (value: unknown): string => (typeof value === "string" ? value : "");

/** An address list as one line: each entry by its address, or the entry itself when it is a text. */
export function addressLine(list: unknown): string {
  if (!Array.isArray(list)) return "";
  return list
    .map((entry) => (typeof entry === "string" ? entry : text((entry as { address?: unknown } | null)?.address)))
    .filter(Boolean)
    .join(", ");
}

const senderAddress = (prefill: Prefill): string => text((prefill.from as { address?: unknown } | null)?.address);

export function prefillFields(mode: ComposeMode, prefill: Prefill): ComposeFields {
  const subject = text(prefill.subject);
  switch (mode) {
    case "reply":
      return { to: senderAddress(prefill), cc: "", bcc: "", subject: `Re: ${subject}` };
    case "reply_all": {
      const others = [addressLine(prefill.to), addressLine(prefill.cc)].filter(Boolean).join(", ");
      const to = [senderAddress(prefill), others].filter(Boolean).join(", ");
      return { to, cc: addressLine(prefill.cc), bcc: "", subject: `Re: ${subject}` };
    }
    case "forward":
      return { to: "", cc: "", bcc: "", subject: `Fwd: ${subject}` };
    case "draft":
      return {
        to: addressLine(prefill.to) || text(prefill.toRecipients),
        cc: text(prefill.ccRecipients),
        bcc: text(prefill.bccRecipients),
        subject,
      };
    default:
      return { to: addressLine(prefill.to), cc: addressLine(prefill.cc), bcc: "", subject };
  }
}

/** A draft's body for the editor: its HTML, sanitized like any message HTML, else its plain text. */
export function draftBodyHtml(row: Prefill): string {
  const html = text(row.htmlBody);
  if (html) return sanitizeHtml(html, quotePolicy);
  const plain = text(row.plainBody);
  return plain ? plainToHtml(plain) : "";
}

/**
 * Whether a forward leaves the source's attachments behind: they are not sent again, and the
 * composer says so rather than let the writer believe they travel with it.
 */
export const forwardLeavesAttachments = (mode: ComposeMode, prefill: Prefill): boolean =>
  mode === "forward" && Array.isArray(prefill.attachments) && prefill.attachments.length > 0;

/**
 * Where writing starts. A reply's subject is already filled: its text goes above the quote. A
 * forward has everything but its recipients. A new message or a draft starts at the subject.
 */
export function startingField(mode: ComposeMode): "to" | "subject" | "body" {
  if (mode === "reply" || mode === "reply_all") return "body";
  return mode === "forward" ? "to" : "subject";
}

/**
 * Whether the reply or forward quotes mail designed for a white page (tables, pictures, painted
 * backgrounds), judged as the reader judges it: such a quote keeps its own colours on screen.
 */
export const quotesDesignedMail = (mode: ComposeMode, prefill: Prefill): boolean =>
  (mode === "reply" || mode === "reply_all" || mode === "forward") &&
  classifyEmailChrome(text(prefill.htmlBody)) === "designed";

export const composeTitles: Record<ComposeMode, string> = {
  new: "New Message",
  reply: "Reply",
  reply_all: "Reply All",
  forward: "Forward",
  draft: "Edit Draft",
};

export const composeTitle = (mode: string): string => composeTitles[mode as ComposeMode] ?? composeTitles.new;
