// The two shapes a composed message leaves in: the draft record and the send form.
import type { ComposeMode } from "../../mailbox";
import type { ComposeFields } from "./prefill";

export type DraftId = number | string;

/** What the editor holds when the message leaves: cleaned HTML and its rendered text. */
export interface EditorContent {
  html: string;
  text: string;
}

export interface DraftRecord {
  id: DraftId | null;
  to: string;
  cc: string;
  bcc: string;
  subject: string;
  htmlBody: string;
  body: string;
  syncImap: boolean;
  [member: string]: unknown;
}

export function draftRecord(
  id: DraftId | null,
  fields: ComposeFields,
  content: EditorContent,
  byHand: boolean,
): DraftRecord {
  const { to, cc, bcc, subject } = fields;
  return { id, to, cc, bcc, subject, htmlBody: content.html, body: content.text, syncImap: byHand };
}

export interface SendContext {
  mode: ComposeMode;
  folder: string;
  prefill: Record<string, unknown>;
}

const present = (value: unknown): value is string | number =>
  (typeof value === "string" && value !== "") || typeof value === "number";

/** The send form, entries in the order the service reads them, files last in the order added. */
export function sendForm(
  fields: ComposeFields,
  content: EditorContent,
  context: SendContext,
  files: readonly File[],
): FormData {
  const form = new FormData();
  form.append("to", fields.to);
  form.append("cc", fields.cc);
  form.append("bcc", fields.bcc);
  form.append("subject", fields.subject);
  form.append("body", content.text);
  form.append("quoted_html", "");
  form.append("html_body", content.html);
  form.append("mode", context.mode === "draft" ? "new" : context.mode);
  form.append("folder", context.folder);
  const { uid, folder, messageId } = context.prefill;
  if (present(uid)) form.append("original_uid", String(uid));
  if (present(folder)) form.append("original_folder", String(folder));
  if (present(messageId)) form.append("in_reply_to", String(messageId));
  for (const file of files) form.append("attachments[]", file);
  return form;
}
