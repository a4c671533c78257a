import { describe, expect, it } from "vitest";
import { composeTitle, draftBodyHtml, prefillFields } from "./prefill";
import { insertSuggestion, lastRecipientToken } from "./recipient-text";
import { buildComposeBody, isPristineHtml, previewText, signatureBlock, signatureHtml } from "./signature-text";
import { draftRecord, sendForm } from "./outgoing";

const source = {
  uid: 7,
  folder: "INBOX",
  messageId: "<m1@x.az>",
  subject: "Re: Plans",
  from: { name: "Ann", address: "ann@x.az" },
  to: [{ address: "me@me.az" }],
  cc: [{ address: "cid@z.az" }, "dan@w.az"],
};

describe("prefillFields", () => {
  it.each([
    ["reply", source, { to: "ann@x.az", cc: "", bcc: "", subject: "Re: Re: Plans" }],
    [
      "reply_all",
      source,
      { to: "ann@x.az, me@me.az, cid@z.az, dan@w.az", cc: "cid@z.az, dan@w.az", bcc: "", subject: "Re: Re: Plans" },
    ],
    ["reply_all", { from: { address: "ann@x.az" } }, { to: "ann@x.az", cc: "", bcc: "", subject: "Re: " }],
    ["reply", {}, { to: "", cc: "", bcc: "", subject: "Re: " }],
    ["forward", { subject: "" }, { to: "", cc: "", bcc: "", subject: "Fwd: " }],
    ["new", {}, { to: "", cc: "", bcc: "", subject: "" }],
    [
      "new",
      { to: ["a@x.az", { address: "b@x.az" }], cc: ["c@x.az"], subject: "Hi" },
      { to: "a@x.az, b@x.az", cc: "c@x.az", bcc: "", subject: "Hi" },
    ],
    [
      "draft",
      { to: [], toRecipients: "a@x.az; b@y.az", ccRecipients: "c@z.az", bccRecipients: "d@w.az", subject: "S" },
      { to: "a@x.az; b@y.az", cc: "c@z.az", bcc: "d@w.az", subject: "S" },
    ],
    [
      "draft",
      { to: [{ address: "a@x.az" }], toRecipients: "old@x.az" },
      { to: "a@x.az", cc: "", bcc: "", subject: "" },
    ],
  ] as const)("%s from %j", (mode, prefill, expected) => {
    expect(prefillFields(mode, prefill as Record<string, unknown>)).toEqual(expected);
  });
});

describe("draftBodyHtml", () => {
  it.each([
    ["HTML first", { htmlBody: "<p>x</p>", plainBody: "y" }, "<p>x</p>"],
    ["a plain body is shown as text", { plainBody: "a < b\nc" }, "a &lt; b<br/>c"],
    ["nothing", {}, ""],
    [
      "HTML that would act is made inert",
      { htmlBody: '<p>x</p><meta http-equiv="refresh" content="0;url=https://e.example"><img src=a onerror=alert(1)>' },
      '<p>x</p><img src="a">',
    ],
  ])("%s", (_case, row, expected) => {
    expect(draftBodyHtml(row)).toBe(expected);
  });
});

describe("composeTitle", () => {
  it.each([
    ["new", "New Message"],
    ["reply", "Reply"],
    ["reply_all", "Reply All"],
    ["forward", "Forward"],
    ["draft", "Edit Draft"],
    ["odd", "New Message"],
  ])("%s reads %s", (mode, title) => {
    expect(composeTitle(mode)).toBe(title);
  });
});

describe("recipient text", () => {
  const named = { name: "Bob B", email: "bob@y.az", source: "contact" };
  it.each([
    ["ann@x.az, bo", "bo"],
    ["ann@x.az;  bo ", "bo"],
    ["  bo", "bo"],
    ["a, b; ", ""],
  ])("the piece being typed in %j is %j", (text, token) => {
    expect(lastRecipientToken(text)).toBe(token);
  });

  it.each([
    ["a complete address, a comma and two letters", "ann@x.az, bo", named, "ann@x.az, Bob B <bob@y.az>, "],
    ["a suggestion without a name", "bo", { email: "bob@y.az" }, "bob@y.az, "],
    ["a semicolon and several blanks keep exactly one blank", "ann@x.az;    bo", named, "ann@x.az; Bob B <bob@y.az>, "],
  ])("inserting after %s", (_case, text, suggestion, expected) => {
    expect(insertSuggestion(text, suggestion)).toBe(expected);
  });
});

describe("signature text", () => {
  it("escapes the text and breaks its lines under the separator", () => {
    expect(signatureHtml("A & B <ab>\nline 2")).toBe("-- <br/>A &amp; B &lt;ab&gt;<br/>line 2");
    expect(signatureBlock("x")).toBe('<br/><br/><div class="compose-signature">-- <br/>x</div>');
  });

  it.each([
    [
      "a reply with signature and quote",
      "S",
      "<q/>",
      false,
      `<div><br></div>${signatureBlock("S")}<div><br></div><q/>`,
    ],
    ["a reply without signature", null, "<q/>", false, "<div><br></div><div><br></div><q/>"],
    ["a reply with neither", null, "", false, "<div><br></div>"],
    ["a forward with a signature and no quote", "S", "", false, `<div><br></div>${signatureBlock("S")}`],
    ["a new message with a signature", "S", "", true, signatureBlock("S")],
    ["an empty new message", null, "", true, ""],
  ])("body of %s", (_case, signature, quote, isNew, expected) => {
    expect(buildComposeBody(signature, quote, isNew)).toBe(expected);
  });

  it.each([
    ["", null, true],
    ["<br>", null, true],
    ["<div><br></div>", "<p>x</p>", true],
    ["<p>x</p>", "<p>x</p>", true],
    ["<p>xy</p>", "<p>x</p>", false],
    ["<p>x</p>", null, false],
  ])("editor %j after writing %j is pristine: %s", (html, last, pristine) => {
    expect(isPristineHtml(html, last)).toBe(pristine);
  });

  it("previews 60 characters after collapsing white space", () => {
    expect(previewText(`a \n\t b ${"c".repeat(70)}`)).toBe(`a b ${"c".repeat(56)}`);
  });
});

describe("outgoing shapes", () => {
  const fields = { to: "a@x.az", cc: "c@x.az", bcc: "", subject: "S" };
  const content = { html: "<p>x</p>", text: "x" };
  const entries = (form: FormData) =>
    [...form.entries()].map(([name, value]) => [name, typeof value === "string" ? value : (value as File).name]);

  it("keeps the draft members in the service's order", () => {
    expect(Object.entries(draftRecord(null, fields, content, false))).toEqual([
      ["id", null],
      ["to", "a@x.az"],
      ["cc", "c@x.az"],
      ["bcc", ""],
      ["subject", "S"],
      ["htmlBody", "<p>x</p>"],
      ["body", "x"],
      ["syncImap", false],
    ]);
  });

  it.each([
    [
      "a reply names its source",
      "reply",
      source,
      [
        ["original_uid", "7"],
        ["original_folder", "INBOX"],
        ["in_reply_to", "<m1@x.az>"],
      ],
      "reply",
    ],
    ["a new message names nothing", "new", {}, [], "new"],
    ["an edited draft goes as new", "draft", { id: 4, uid: 9 }, [["original_uid", "9"]], "new"],
  ] as const)("%s", (_case, mode, prefill, extra, sentMode) => {
    const files = [new File(["1"], "a.txt"), new File(["2"], "a.txt")];
    expect(entries(sendForm(fields, content, { mode, folder: "INBOX", prefill }, files))).toEqual([
      ["to", "a@x.az"],
      ["cc", "c@x.az"],
      ["bcc", ""],
      ["subject", "S"],
      ["body", "x"],
      ["quoted_html", ""],
      ["html_body", "<p>x</p>"],
      ["mode", sentMode],
      ["folder", "INBOX"],
      ...extra,
      ["attachments[]", "a.txt"],
      ["attachments[]", "a.txt"],
    ]);
  });
});
