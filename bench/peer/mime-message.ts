// One stand-in message as the Internet message an IMAP server stores: its headers, its plain and
// HTML bodies as alternatives, its attachments in base64. Header texts outside ASCII are encoded
// words (UTF-8, base64), as mail clients read them.
import type { AttachmentDef, MailAddress, StoredMessage } from "../../tools/local-mail-service/src/store/types.ts";

const LINE = 76;
const ASCII_PRINTABLE = /^[\x20-\x7e]*$/;

/** A header text as it may stand in a header: itself when printable ASCII, else encoded words. */
export function headerText(text: string): string {
  if (ASCII_PRINTABLE.test(text)) return text;
  // Each encoded word holds whole characters: a character is never split across two words.
  const words: string[] = [];
  let chunk = "";
  for (const character of text) {
    if (Buffer.byteLength(chunk + character) > 45) {
      words.push(chunk);
      chunk = "";
    }
    chunk += character;
  }
  words.push(chunk);
  return words.map((word) => `=?UTF-8?B?${Buffer.from(word).toString("base64")}?=`).join("\r\n ");
}

/** "Name <address>", the name quoted where it holds specials, or the bare address without a name. */
export function mailbox({ name, address }: MailAddress): string {
  if (name === "") return address;
  if (!ASCII_PRINTABLE.test(name)) return `${headerText(name)} <${address}>`;
  const quoted = /[()<>[\]:;@\\,."]/.test(name) ? `"${name.replace(/["\\]/g, "\\$&")}"` : name;
  return `${quoted} <${address}>`;
}

function base64Lines(bytes: Buffer): string {
  const text = bytes.toString("base64");
  const lines: string[] = [];
  for (let start = 0; start < text.length; start += LINE) lines.push(text.slice(start, start + LINE));
  return lines.join("\r\n");
}

function textPart(type: "plain" | "html", body: string): string {
  return [
    `Content-Type: text/${type}; charset=utf-8`,
    "Content-Transfer-Encoding: base64",
    "",
    base64Lines(Buffer.from(body)),
  ].join("\r\n");
}

function attachmentPart(attachment: AttachmentDef, bytes: Buffer): string {
  const name = headerText(attachment.filename).replace(/"/g, "");
  return [
    `Content-Type: ${attachment.contentType}; name="${name}"`,
    `Content-Disposition: attachment; filename="${name}"`,
    "Content-Transfer-Encoding: base64",
    "",
    base64Lines(bytes),
  ].join("\r\n");
}

function multipart(subtype: string, boundary: string, parts: string[]): string {
  return [
    `Content-Type: multipart/${subtype}; boundary="${boundary}"`,
    "",
    ...parts.map((part) => `--${boundary}\r\n${part}`),
    `--${boundary}--`,
    "",
  ].join("\r\n");
}

/**
 * The message's text with CRLF line ends. `attachmentBytes` makes an attachment's content (the
 * stand-in builds its files from recipes).
 */
export function mimeMessage(message: StoredMessage, attachmentBytes: (attachment: AttachmentDef) => Buffer): string {
  const addresses = (list: MailAddress[]) => list.map(mailbox).join(",\r\n ");
  const headers = [
    `Message-ID: ${message.messageId}`,
    `Date: ${new Date(message.date).toUTCString().replace("GMT", "+0000")}`,
    `From: ${mailbox(message.from)}`,
    ...(message.to.length ? [`To: ${addresses(message.to)}`] : []),
    ...(message.cc.length ? [`Cc: ${addresses(message.cc)}`] : []),
    ...(message.replyTo.length ? [`Reply-To: ${addresses(message.replyTo)}`] : []),
    `Subject: ${headerText(message.subject)}`,
    "MIME-Version: 1.0",
  ];
  const boundary = (kind: string) => `=_${kind}_${message.uuid}`;
  const bodies =
    message.htmlBody === ""
      ? textPart("plain", message.plainBody)
      : multipart("alternative", boundary("alternative"), [
          textPart("plain", message.plainBody),
          textPart("html", message.htmlBody),
        ]);
  const content = message.attachments.length
    ? multipart("mixed", boundary("mixed"), [
        bodies,
        ...message.attachments.map((attachment) => attachmentPart(attachment, attachmentBytes(attachment))),
      ])
    : bodies;
  return `${headers.join("\r\n")}\r\n${content}`;
}
