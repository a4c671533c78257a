// The texts the reading pane derives from a message: names, recipients, dates, the body to frame.
import { getLocale, translate } from "../i18n";
import { escapeHtml } from "../kit/mail-text";
import type { Folder, MailAddress, MessageDetail } from "../service";

/** "None" for no one, else each address's display text (or the address itself) joined by ", ". */
export function recipientListText(list: readonly MailAddress[] | null | undefined): string {
  if (!list || list.length === 0) return translate("None");
  return list.map((entry) => entry.display || entry.address || "").join(", ");
}

/** The sender's name, else the address, else "?". */
export function senderName(from: MailAddress | null | undefined): string {
  return from?.name || from?.address || "?";
}

export const senderInitial = (from: MailAddress | null | undefined): string => senderName(from).charAt(0).toUpperCase();

/** The folder the message lives in: its own, else the one the mail view shows. */
export const messageFolder = (message: { folder?: string } | null, shownFolder: string): string =>
  message?.folder || shownFolder;

const spamNames = new Set(["junk", "spam"]);

/** Whether the shown folder is the spam folder, by its name or by the role of a top-level folder. */
export function isSpamFolder(folder: string, folders: readonly Folder[]): boolean {
  if (spamNames.has(folder.toLowerCase())) return true;
  return folders.some((entry) => entry.name === folder && spamNames.has(String(entry.role ?? "")));
}

/** Plain text as frame HTML: escaped, its line feeds as line breaks. */
export const plainTextHtml = (text: string | undefined): string => escapeHtml(text ?? "").replace(/\n/g, "<br/>");

/** The HTML the frame shows: the HTML body, else the plain text, else nothing. */
export function messageBodyHtml(message: Pick<MessageDetail, "htmlBody" | "plainBody">): string {
  if (message.htmlBody) return message.htmlBody;
  return plainTextHtml(message.plainBody);
}

const parsedDate = (date: string | undefined): Date | null => {
  if (!date) return null;
  const value = new Date(date);
  return Number.isNaN(value.getTime()) ? null : value;
};

const formatted = (date: string | undefined, options: Intl.DateTimeFormatOptions): string => {
  const value = parsedDate(date);
  return value ? new Intl.DateTimeFormat(getLocale(), options).format(value) : "";
};

/** The header date: "16 Dec 2026, 14:05" in the interface language. */
export const headerDate = (date: string | undefined): string =>
  formatted(date, { day: "numeric", month: "short", year: "numeric", hour: "numeric", minute: "2-digit" });

/** The date of the sender details: full date and long time. */
export const detailDate = (date: string | undefined): string =>
  formatted(date, { dateStyle: "full", timeStyle: "long" });

/** A thread entry's date: short month, day, hour and minute. */
export const threadDate = (date: string | undefined): string =>
  formatted(date, { month: "short", day: "numeric", hour: "numeric", minute: "2-digit" });
