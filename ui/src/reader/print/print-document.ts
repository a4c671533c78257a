// The small, self-contained document a printed message is made of.
import { translate } from "../../i18n";
import { escapeHtml } from "../../kit/mail-text";
import type { MailAddress, MessageDetail } from "../../service";
import { headerDate, plainTextHtml, senderName } from "../reader-text";
import { sanitizeForPrint } from "./sanitize-for-print";

const printCss = [
  ":root{color-scheme:light}",
  "html,body{background:#fff}",
  "body{font-family:-apple-system,BlinkMacSystemFont,sans-serif;max-width:800px;margin:40px auto;padding:0 20px;color:#333;-webkit-print-color-adjust:exact;print-color-adjust:exact}",
  ".print-logo{display:block;height:28px;width:auto;margin:0 0 24px}",
  "h1{font-size:22px;margin-bottom:8px;color:#111}",
  ".meta{color:#666;font-size:14px;border-bottom:1px solid #eee;padding-bottom:16px;margin-bottom:24px}",
  ".body{font-size:15px;line-height:1.6;color:#222}",
  ".body img{max-width:100%}",
  "@media print{body{margin:0;max-width:none}}",
].join("");

const addressText = (list: readonly MailAddress[] | undefined): string =>
  (list ?? []).map((entry) => entry.display || entry.address || "").join(", ");

const row = (label: string, valueHtml: string): string =>
  `<div><strong>${escapeHtml(translate(label))}:</strong> ${valueHtml}</div>`;

/** The print document of a message, every value escaped and the body cleaned. */
export function buildPrintDocument(message: MessageDetail, pageUrl: string = window.location.href): string {
  const subject = message.subject || translate("Untitled");
  const from = message.from;
  const ccText = addressText(message.cc);
  const body = message.htmlBody ? sanitizeForPrint(message.htmlBody) : plainTextHtml(message.plainBody);
  const logo = new URL("/img/logotype.svg", pageUrl).href;
  const meta = [
    row("From", `${escapeHtml(senderName(from))} &lt;${escapeHtml(from?.address ?? "")}&gt;`),
    row("To", escapeHtml(addressText(message.to))),
    ccText ? row("Cc", escapeHtml(ccText)) : "",
    row("Date", escapeHtml(headerDate(message.date))),
  ].join("");
  return (
    '<!DOCTYPE html><html><head><meta charset="utf-8">' +
    `<title>${escapeHtml(subject)}</title><style>${printCss}</style></head><body>` +
    `<img class="print-logo" src="${escapeHtml(logo)}" alt="Orvanta Mail">` +
    `<h1>${escapeHtml(subject)}</h1>` +
    `<div class="meta">${meta}</div>` +
    `<div class="body">${body}</div>` +
    "</body></html>"
  );
}
