// The blocks a reply or a forward carries below the new text. They are HTML with inline styles,
// because those travel with the message; the composer's style sheet restyles them on screen only.
import { quotePolicy, sanitizeHtml } from "../../kit/html-sanitizer";
import { escapeHtml } from "../../kit/mail-text";
import type { MailAddress, MessageDetail } from "../../service";

export const attributionStyle = "margin:0 0 4px;color:#6b7280";
export const quoteStyle = "margin:0 0 0 0.8ex;border-left:3px solid #ccc;padding-left:1ex";
export const forwardHeaderStyle = "margin:0;color:#6b7280";

export type Translate = (text: string, values?: Record<string, string>) => string;

export interface QuoteOptions {
  t?: Translate;
  locale?: string;
}

export interface ForwardLabels {
  forwardedLabel?: string;
  fromLabel?: string;
  dateLabel?: string;
  subjectLabel?: string;
  toLabel?: string;
  locale?: string;
}

/** Without a dictionary, the English text with its "{name}" placeholders filled in. */
const fillPlaceholders: Translate = (text, values = {}) =>
  text.replace(/\{(\w+)\}/g, (whole, name: string) => (name in values ? values[name]! : whole));

/** The address as a reader would write it: its display text, else "name <address>", else either. */
export function formatAddress(address: MailAddress | null | undefined): string {
  if (!address) return "";
  if (address.display) return address.display;
  if (address.name && address.address) return `${address.name} <${address.address}>`;
  return address.address || address.name || "";
}

/** The date as the locale writes it with weekday and time; text that is no date stays as it was. */
export function formatQuoteDate(value: unknown, locale?: string): string {
  if (value === undefined || value === null || value === "") return "";
  const date = new Date(value as string | number);
  if (Number.isNaN(date.getTime())) return String(value);
  try {
    return new Intl.DateTimeFormat(locale, {
      weekday: "short",
      month: "short",
      day: "numeric",
      year: "numeric",
      hour: "numeric",
      minute: "2-digit",
    }).format(date);
  } catch {
    return date.toISOString();
  }
}

/**
 * The document wrapper of a whole-document body taken off, with scripts, style elements and event
 * handlers. The HTML is parsed and changed as a document, never as text: a text pattern would cut
 * words out of the message ("Set one=\"1\"") or swallow what follows a "<style" inside an attribute.
 * This only shapes the quote; `quoteBody` still sanitizes what it returns.
 */
export function stripDocumentTags(html: string): string {
  // A parsed document is inert: nothing in it loads or runs while it is read.
  const doc = new DOMParser().parseFromString(html, "text/html");
  for (const element of doc.querySelectorAll("script, style")) element.remove();
  for (const element of doc.querySelectorAll("*")) {
    for (const name of element.getAttributeNames()) {
      if (/^on/i.test(name)) element.removeAttribute(name);
    }
  }
  // What stood inside the head (a title, say) stays, ahead of the body's content.
  return (doc.head.innerHTML + doc.body.innerHTML).trim();
}

const lineBreaks = /\r\n|\r|\n/g;

/** Plain text as markup: escaped, each line break a "<br/>". */
export function plainToHtml(text: string): string {
  return escapeHtml(text).replace(lineBreaks, "<br/>");
}

/**
 * The source's body as quoted HTML. HTML from the message is sanitized, since the quote is written
 * into the app's own editable element, not into the sandboxed frame the reader uses.
 */
export function quoteBody(message: MessageDetail): string {
  const html = typeof message.htmlBody === "string" ? message.htmlBody.trim() : "";
  if (html) return sanitizeHtml(stripDocumentTags(html), quotePolicy);
  const plain = message.plainBody || (typeof message.body === "string" ? message.body : "");
  const text = typeof plain === "string" ? plain.trim() : "";
  return text ? plainToHtml(text) : "";
}

export function buildReplyQuote(
  source: MessageDetail,
  options: { attribution?: string; locale?: string } = {},
): string {
  const attribution =
    options.attribution ?? `On ${formatQuoteDate(source.date, options.locale)}, ${formatAddress(source.from)} wrote:`;
  return (
    `<div class="quote-attribution" style="${attributionStyle}">${escapeHtml(attribution)}</div>` +
    `<blockquote class="email-quote" style="${quoteStyle}">${quoteBody(source)}</blockquote>`
  );
}

const headerRow = (label: string, value: string, style = forwardHeaderStyle): string =>
  `<div style="${style}"><b>${escapeHtml(label)}:</b> ${escapeHtml(value)}</div>`;

export function buildForwardBlock(source: MessageDetail, labels: ForwardLabels = {}): string {
  const {
    forwardedLabel = "---------- Forwarded message ----------",
    fromLabel = "From",
    dateLabel = "Date",
    subjectLabel = "Subject",
    toLabel = "To",
    locale,
  } = labels;
  const to = (source.to ?? []).map(formatAddress).filter(Boolean).join(", ");
  return (
    `<div class="forward-header" style="margin:0 0 8px;color:#6b7280;">` +
    `<div style="${forwardHeaderStyle}"><b>${escapeHtml(forwardedLabel)}</b></div>` +
    headerRow(fromLabel, formatAddress(source.from)) +
    headerRow(dateLabel, formatQuoteDate(source.date, locale)) +
    headerRow(subjectLabel, source.subject ?? "") +
    headerRow(toLabel, to, `${forwardHeaderStyle};margin-bottom:8px;`) +
    `</div>` +
    `<div class="forward-body" style="${quoteStyle}">${quoteBody(source)}</div>`
  );
}

/** The block for the mode: a reply quote, a forward block, or nothing. */
export function buildQuote(mode: string, source: MessageDetail | null | undefined, options: QuoteOptions = {}): string {
  if (!source) return "";
  const t = options.t ?? fillPlaceholders;
  const { locale } = options;
  if (mode === "reply" || mode === "reply_all") {
    const attribution = t("On {date}, {from} wrote:", {
      date: formatQuoteDate(source.date, locale),
      from: formatAddress(source.from),
    });
    return buildReplyQuote(source, { attribution, locale });
  }
  if (mode === "forward") {
    return buildForwardBlock(source, {
      forwardedLabel: t("---------- Forwarded message ----------"),
      fromLabel: t("From"),
      dateLabel: t("Date"),
      subjectLabel: t("Subject"),
      toLabel: t("To"),
      locale,
    });
  }
  return "";
}
