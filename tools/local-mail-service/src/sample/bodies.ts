import { SERVICE_ORIGIN_MARK } from "../store/views.ts";
import type { MailAddress } from "../store/types.ts";
import type { NewsletterBrand } from "./people.ts";
import type { Prng } from "./prng.ts";

// Message bodies of the sample mail: short notes, quoted reply chains, newsletters with table
// layouts and pictures (https ones and plain-http ones from this service), invoices, plain text.

export interface MessageBody {
  html: string;
  plain: string;
}

const esc = (t: string) => t.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");

export function noteBody(greeting: string, paragraphs: string[], signer: string): MessageBody {
  const html =
    `<div style="font-family:Arial,sans-serif;font-size:14px;color:#222">` +
    `<p>${esc(greeting)}</p>` +
    paragraphs.map((p) => `<p>${esc(p)}</p>`).join("") +
    `<p>${esc(signer)}</p></div>`;
  return { html, plain: [greeting, ...paragraphs, signer].join("\n\n") };
}

export interface QuotedPart {
  from: MailAddress;
  date: string;
  body: MessageBody;
}

/** A reply on top of the messages it answers, each one quoted inside the next. */
export function replyBody(top: MessageBody, chain: QuotedPart[]): MessageBody {
  let html = "";
  let plain = "";
  for (const part of chain) {
    const who = part.from.name || part.from.address;
    const when = new Date(part.date).toUTCString();
    html =
      `<div>On ${esc(when)}, ${esc(who)} &lt;${esc(part.from.address)}&gt; wrote:</div>` +
      `<blockquote style="margin:0 0 0 .8ex;border-left:2px solid #ccc;padding-left:1ex">${part.body.html}${html}</blockquote>`;
    plain =
      `On ${when}, ${who} <${part.from.address}> wrote:\n` +
      (part.body.plain + (plain ? `\n\n${plain}` : ""))
        .split("\n")
        .map((l) => `> ${l}`)
        .join("\n");
  }
  return { html: top.html + html, plain: `${top.plain}\n\n${plain}` };
}

const STORY_TITLES = [
  "Ten small habits of calm teams",
  "What we learned shipping every day",
  "A beginner's guide to autumn trails",
  "Inside the new data centre in Lisbon",
  "Seasonal menu: roasted squash and chestnuts",
  "How to read an error budget",
  "The quiet return of paper notebooks",
  "Three weekend routes under two hours",
];

export function newsletterBody(brand: NewsletterBrand, issue: number, rng: Prng): MessageBody {
  const stories = [0, 1, 2].map(() => rng.pick(STORY_TITLES));
  const site = `https://www.${brand.sender.address.split("@")[1]}`;
  const banner = `${SERVICE_ORIGIN_MARK}/files/images/banner-${rng.int(1, 6)}.png`;
  const rows = stories
    .map(
      (title, i) =>
        `<tr><td width="140" style="padding:12px"><img src="${i === 1 ? `https://cdn.${brand.sender.address.split("@")[1]}/stories/${issue}-${i}.jpg` : `${SERVICE_ORIGIN_MARK}/files/images/story-${(issue + i) % 8}.png`}" width="120" height="80" alt="${esc(title)}" style="border-radius:6px"></td>` +
        `<td style="padding:12px;font-family:Georgia,serif"><h3 style="margin:0 0 6px;color:${brand.accent}">${esc(title)}</h3>` +
        `<p style="margin:0;color:#444">A short read for your week. <a href="${site}/stories/${issue}-${i}?utm_source=newsletter">Read more</a></p></td></tr>`,
    )
    .join("");
  const html =
    `<!DOCTYPE html><html><head><meta charset="utf-8"><style>.footer a{color:#888}</style></head><body style="margin:0;background:#f3f3f3">` +
    `<table width="100%" cellpadding="0" cellspacing="0" bgcolor="#f3f3f3"><tr><td align="center">` +
    `<table width="600" cellpadding="0" cellspacing="0" bgcolor="#ffffff" style="margin:24px 0">` +
    `<tr><td colspan="2" bgcolor="${brand.accent}" style="padding:18px;color:#fff;font:bold 22px Arial">${esc(brand.title)} · Issue ${issue}</td></tr>` +
    `<tr><td colspan="2"><img src="${banner}" width="600" height="200" alt="" style="display:block"></td></tr>` +
    rows +
    `<tr><td colspan="2" style="padding:12px;font:12px Arial;color:#999"><img src="http://tracking.${brand.sender.address.split("@")[1]}/open.gif?i=${issue}" width="1" height="1" alt="">` +
    `<span class="footer">You receive this because you subscribed at <a href="${site}">${esc(site)}</a>. <a href="${site}/unsubscribe">Unsubscribe</a></span></td></tr>` +
    `</table></td></tr></table></body></html>`;
  const plain =
    `${brand.title} · Issue ${issue}\n\n` +
    stories.map((t, i) => `* ${t}\n  ${site}/stories/${issue}-${i}`).join("\n") +
    `\n\nUnsubscribe: ${site}/unsubscribe`;
  return { html, plain };
}

export function invoiceBody(vendor: string, number: string, items: Array<[string, number, number]>): MessageBody {
  const total = items.reduce((sum, [, qty, price]) => sum + qty * price, 0);
  const money = (n: number) => `€${n.toFixed(2)}`;
  const html =
    `<div style="font-family:Helvetica,Arial,sans-serif;color:#1f2937"><h2 style="margin:0 0 8px">${esc(vendor)}</h2>` +
    `<p>Invoice <strong>${esc(number)}</strong> is ready. The PDF is attached.</p>` +
    `<table cellpadding="6" cellspacing="0" border="1" style="border-collapse:collapse;border-color:#d1d5db">` +
    `<thead><tr bgcolor="#f3f4f6"><th align="left">Item</th><th>Qty</th><th align="right">Price</th><th align="right">Amount</th></tr></thead><tbody>` +
    items
      .map(
        ([name, qty, price]) =>
          `<tr><td>${esc(name)}</td><td align="center">${qty}</td><td align="right">${money(price)}</td><td align="right">${money(qty * price)}</td></tr>`,
      )
      .join("") +
    `</tbody><tfoot><tr><td colspan="3" align="right"><strong>Total</strong></td><td align="right"><strong>${money(total)}</strong></td></tr></tfoot></table>` +
    `<p style="color:#6b7280;font-size:12px">Questions? Reply to this message.</p></div>`;
  const plain =
    `${vendor}\nInvoice ${number}\n\n` +
    items.map(([name, qty, price]) => `${name}  x${qty}  ${money(qty * price)}`).join("\n") +
    `\n\nTotal: ${money(total)}`;
  return { html, plain };
}

/** A message without an HTML part; its text may hold characters that look like markup. */
export function plainOnlyBody(text: string): MessageBody {
  return { html: "", plain: text };
}
