import { describe, expect, it } from "vitest";
import type { MessageDetail } from "../../service";
import {
  attributionStyle,
  buildForwardBlock,
  buildQuote,
  formatAddress,
  formatQuoteDate,
  quoteBody,
  quoteStyle,
  stripDocumentTags,
} from "./quote";

const source = (fields: Partial<MessageDetail>): MessageDetail => ({ uid: 1, ...fields });
const when = "2026-03-04T09:05:00Z";
const localDate = (locale?: string) =>
  new Intl.DateTimeFormat(locale, {
    weekday: "short",
    month: "short",
    day: "numeric",
    year: "numeric",
    hour: "numeric",
    minute: "2-digit",
  }).format(new Date(when));

describe("formatAddress", () => {
  it.each([
    ["nothing", null, ""],
    ["the display text first", { display: "Ann B", name: "Ann", address: "a@x.az" }, "Ann B"],
    ["name and address", { name: "Ann", address: "a@x.az" }, "Ann <a@x.az>"],
    ["only an address", { address: "a@x.az" }, "a@x.az"],
    ["only a name", { name: "Ann" }, "Ann"],
    ["an empty record", {}, ""],
  ])("%s", (_case, address, expected) => {
    expect(formatAddress(address)).toBe(expected);
  });
});

describe("formatQuoteDate", () => {
  it.each([
    ["no date", undefined, ""],
    ["an empty text", "", ""],
    ["a text that is no date stays as given", "yesterday-ish", "yesterday-ish"],
  ])("%s", (_case, value, expected) => {
    expect(formatQuoteDate(value, "en")).toBe(expected);
  });

  it.each(["en", "ru", "az"])("writes a readable date in the locale %s", (locale) => {
    expect(formatQuoteDate(when, locale)).toBe(localDate(locale));
  });

  it("falls back to ISO 8601 when the locale cannot format", () => {
    expect(formatQuoteDate(when, "not a locale!!")).toBe(new Date(when).toISOString());
  });
});

describe("stripDocumentTags", () => {
  it.each([
    [
      "a whole document loses its wrapper, scripts and styles but keeps what the head held",
      '<!DOCTYPE html><html lang="en"><head><title>T</title><style>p{color:red}</style></head><body class="x"><p>Hi</p><script>alert(1)</script></body></html>',
      "<title>T</title><p>Hi</p>",
    ],
    ["elements whose names begin with the same words stay", "<header>Top</header>", "<header>Top</header>"],
    [
      "handlers go, quoted or not",
      `<img src="a.png" onerror="x()"><a href="#" ONCLICK = 'y()'>l</a><img src=a onerror=x()>`,
      '<img src="a.png"><a href="#">l</a><img src="a">',
    ],
    [
      "text that looks like a handler is the message's own",
      "<p>Set one=\"1\" and two='2'</p>",
      "<p>Set one=\"1\" and two='2'</p>",
    ],
    [
      "a style tag written inside an attribute is text, and what follows stays",
      '<p title="<style>">first</p><p>second</p><p>third</p>',
      '<p title="&lt;style&gt;">first</p><p>second</p><p>third</p>',
    ],
    ["white space around is trimmed", "  <p>x</p>\n", "<p>x</p>"],
  ])("%s", (_case, html, expected) => {
    expect(stripDocumentTags(html)).toBe(expected);
  });
});

describe("quoteBody", () => {
  it.each([
    ["plain text is escaped with one break per line break", { plainBody: " a < b\r\nc \n" }, "a &lt; b<br/>c"],
    ["a body member stands in for a missing plain body", { body: "x\ry" }, "x<br/>y"],
    ["neither body gives nothing", {}, ""],
    [
      "HTML keeps its markup",
      { htmlBody: "<p><b>bold</b> &amp; text</p>", plainBody: "ignored" },
      "<p><b>bold</b> &amp; text</p>",
    ],
  ])("%s", (_case, fields, expected) => {
    expect(quoteBody(source(fields))).toBe(expected);
  });

  it.each([
    ["a meta refresh", '<meta http-equiv="refresh" content="0;url=https://evil.example">'],
    ["a base element", '<base href="https://evil.example/">'],
    ["a form with its fields", '<form action="https://evil.example"><input name="p"><button>Go</button></form>'],
    ["frames", '<iframe src="data:text/html,x"></iframe><frameset><frame src="x"></frameset>'],
    ["an object", '<object data="x.swf"></object>'],
    ["an unquoted handler", "<img src=a.png onerror=alert(1)>"],
    ["a javascript link", '<a href="java\tscript:alert(1)">x</a>'],
  ])("leaves nothing active of %s in the quote", (_case, html) => {
    const quoted = quoteBody(source({ htmlBody: `<p>kept</p>${html}` }));
    expect(quoted).toContain("<p>kept</p>");
    expect(quoted).not.toMatch(
      /<(meta|base|form|input|button|iframe|frame|object)\b|onerror|javascript:|java\s*script/i,
    );
  });
});

describe("buildQuote", () => {
  const message = source({
    date: when,
    from: { name: "Ann & Co", address: "ann@x.az" },
    to: [{ address: "bob@y.az" }, { display: "Cid <c@z.az>" }, {}],
    cc: [{ address: "dan@w.az" }],
    subject: "Plans <draft>",
    plainBody: "line",
  });

  it("quotes a reply under an escaped attribution", () => {
    expect(buildQuote("reply", message, { locale: "en" })).toBe(
      `<div class="quote-attribution" style="${attributionStyle}">On ${localDate("en")}, Ann &amp; Co &lt;ann@x.az&gt; wrote:</div>` +
        `<blockquote class="email-quote" style="${quoteStyle}">line</blockquote>`,
    );
  });

  it("takes the attribution through the translation function", () => {
    const t = (text: string, values: Record<string, string> = {}) => `[${text}|${values.from ?? ""}]`;
    expect(buildQuote("reply_all", message, { t, locale: "en" })).toContain(
      ">[On {date}, {from} wrote:|Ann &amp; Co &lt;ann@x.az&gt;]</div>",
    );
  });

  it.each([
    ["a sender with a display text", { display: "Ann B." }, "On , Ann B. wrote:"],
    ["a sender with only an address", { address: "a@x.az" }, "On , a@x.az wrote:"],
  ])("attributes %s; a missing date leaves its place empty", (_case, from, text) => {
    expect(buildQuote("reply", source({ from }))).toContain(`>${text}</div>`);
  });

  it("gives an empty blockquote for a source without body", () => {
    expect(buildQuote("reply", source({}))).toMatch(/<blockquote class="email-quote" style="[^"]*"><\/blockquote>$/);
  });

  it("forwards with a header of From, Date, Subject and To and no Cc", () => {
    const row = (label: string, value: string, extra = "") =>
      `<div style="margin:0;color:#6b7280${extra}"><b>${label}:</b> ${value}</div>`;
    expect(buildQuote("forward", message, { locale: "en" })).toBe(
      `<div class="forward-header" style="margin:0 0 8px;color:#6b7280;">` +
        `<div style="margin:0;color:#6b7280"><b>---------- Forwarded message ----------</b></div>` +
        row("From", "Ann &amp; Co &lt;ann@x.az&gt;") +
        row("Date", localDate("en")) +
        row("Subject", "Plans &lt;draft&gt;") +
        row("To", "bob@y.az, Cid &lt;c@z.az&gt;", ";margin-bottom:8px;") +
        `</div><div class="forward-body" style="${quoteStyle}">line</div>`,
    );
  });

  it("ends a forward of a message without To entries with an empty To row", () => {
    expect(buildForwardBlock(source({}))).toContain(
      `<div style="margin:0;color:#6b7280;margin-bottom:8px;"><b>To:</b> </div></div>`,
    );
  });

  it.each([["new"], ["draft"], ["other"]])("gives nothing for mode %s", (mode) => {
    expect(buildQuote(mode, message)).toBe("");
  });

  it("gives nothing without a source", () => {
    expect(buildQuote("reply", null)).toBe("");
  });
});
