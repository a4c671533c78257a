import assert from "node:assert/strict";
import { describe, it } from "node:test";
import type { StoredMessage } from "../../tools/local-mail-service/src/store/types.ts";
import { headerText, mailbox, mimeMessage } from "./mime-message.ts";

/** The text of a header value as a mail client reads it back (encoded words decoded, folds joined). */
function decoded(value: string): string {
  return value
    .replace(/\?=\r\n (?==\?)/g, "?=")
    .replace(/=\?UTF-8\?B\?([^?]*)\?=/g, (_, base64: string) => Buffer.from(base64, "base64").toString("utf8"));
}

const message: StoredMessage = {
  uid: 7,
  uuid: "0d9c6a52-1111-4222-8333-944455556666",
  folder: "INBOX",
  subject: "Hesab-faktura: ödəniş gecikir",
  from: { name: "Ləman Əliyeva", address: "leman@example.az" },
  to: [{ name: "Support Team", address: "team@orvanta-demo.test" }],
  cc: [{ name: "", address: "billing@orvanta-demo.test" }],
  replyTo: [],
  date: "2026-03-04T05:06:07.000Z",
  isRead: false,
  isFlagged: false,
  htmlBody: "<p>Salam</p>",
  plainBody: "Salam",
  messageId: "<abc@example.az>",
  threadId: "t1",
  attachments: [
    { partId: "2", filename: "qəbz.pdf", contentType: "application/pdf", size: 3, recipe: { kind: "text", text: "" } },
  ],
  mailedBy: "example.az",
  signedBy: "example.az",
  encrypted: false,
  extraBytes: 0,
};

describe("header texts", () => {
  it("printable ASCII stays as it is", () => {
    const text = "[#4100] Export to CSV fails";
    assert.equal(headerText(text), text);
  });

  const cases: Array<[string, string]> = [
    ["Azerbaijani letters are encoded", "Hesab-faktura: ödəniş gecikir"],
    ["Cyrillic is encoded", "Счёт за март"],
    // Long enough for several words; each must hold whole characters, or the word would not decode.
    ["a long text of two-byte letters splits between characters", "ə".repeat(60)],
    // 42 bytes, then a four-byte character (two UTF-16 units) that would end the word past its limit.
    ["a character beyond two bytes at the end of a word moves whole to the next", `ö ${"a".repeat(39)}📎 qəbz`],
  ];
  for (const [name, text] of cases) {
    it(name, () => {
      const header = headerText(text);
      assert.match(header, /^[\x20-\x7e\r\n]*$/);
      assert.equal(decoded(header), text);
      for (const word of header.match(/=\?UTF-8\?B\?[^?]*\?=/g) ?? [])
        assert.ok(word.length <= 75, `an encoded word of ${word.length} characters`);
    });
  }
});

describe("mailboxes", () => {
  const cases: Array<[string, { name: string; address: string }, string]> = [
    ["a plain name", { name: "Support Team", address: "team@x.test" }, "Support Team <team@x.test>"],
    ["no name", { name: "", address: "team@x.test" }, "team@x.test"],
    ["a name with a comma is quoted", { name: "Byrne, Aisha", address: "a@x.test" }, '"Byrne, Aisha" <a@x.test>'],
    ["a quote in a quoted name is escaped", { name: 'Al "Q" Li', address: "a@x.test" }, '"Al \\"Q\\" Li" <a@x.test>'],
  ];
  for (const [name, address, expected] of cases) it(name, () => assert.equal(mailbox(address), expected));

  it("a name outside ASCII is encoded and keeps its address", () => {
    const text = mailbox(message.from);
    assert.match(text, /^=\?UTF-8\?B\?.*\?= <leman@example\.az>$/);
    assert.equal(decoded(text), "Ləman Əliyeva <leman@example.az>");
  });
});

describe("the message", () => {
  const text = mimeMessage(message, () => Buffer.from("PDF"));
  const [head = "", ...rest] = text.split("\r\n\r\n");

  it("has its headers first, every line ending in CRLF", () => {
    assert.doesNotMatch(text, /[^\r]\n/);
    assert.match(head, /^Message-ID: <abc@example\.az>\r\n/);
    assert.match(head, /\r\nDate: Wed, 04 Mar 2026 05:06:07 \+0000\r\n/);
    assert.match(head, /\r\nCc: billing@orvanta-demo\.test\r\n/);
    assert.doesNotMatch(head, /Reply-To:/);
    assert.equal(decoded(/\r\nSubject: (.*?)\r\nMIME-Version/s.exec(head)?.[1] ?? ""), message.subject);
  });

  it("holds both bodies as alternatives inside a mixed part with the attachment", () => {
    const boundary = (kind: string) => `=_${kind}_${message.uuid}`;
    assert.match(head, new RegExp(`Content-Type: multipart/mixed; boundary="${boundary("mixed")}"$`));
    const body = rest.join("\r\n\r\n");
    assert.ok(body.includes(`--${boundary("mixed")}\r\nContent-Type: multipart/alternative`));
    assert.ok(body.trimEnd().endsWith(`--${boundary("mixed")}--`));
    const base64Parts = [...body.matchAll(/base64\r\n\r\n([A-Za-z0-9+/=\r\n]+?)\r\n--/g)].map((match) =>
      Buffer.from(match[1]!.replace(/\r\n/g, ""), "base64").toString("utf8"),
    );
    assert.deepEqual(base64Parts, ["Salam", "<p>Salam</p>", "PDF"]);
    assert.match(body, /Content-Disposition: attachment; filename="=\?UTF-8\?B\?[^"]+\?="/);
  });

  it("is one plain part when there is neither HTML nor an attachment", () => {
    const plain = mimeMessage({ ...message, htmlBody: "", attachments: [] }, () => Buffer.alloc(0));
    assert.match(plain, /\r\nMIME-Version: 1\.0\r\nContent-Type: text\/plain; charset=utf-8\r\n/);
    assert.doesNotMatch(plain, /multipart/);
  });
});
