// The signature as the composer writes it into the body, and the body a new composer starts with.
import { escapeHtml } from "../../kit/mail-text";

export const emptyLine = "<div><br></div>";
export const signatureClass = "compose-signature";

/** The signature's text as markup, under the usual "-- " separator line. */
export const signatureHtml = (text: string): string => `-- <br/>${escapeHtml(text).replace(/\n/g, "<br/>")}`;

export const signatureBlock = (text: string): string =>
  `<br/><br/><div class="${signatureClass}">${signatureHtml(text)}</div>`;

/** An empty first line to write on, then the signature, then the quote. */
export function buildComposeBody(signature: string | null, quote: string, isNew: boolean): string {
  const block = signature ? signatureBlock(signature) : "";
  if (isNew) return block;
  if (!block && !quote) return emptyLine;
  return `${emptyLine}${block}${quote ? `${emptyLine}${quote}` : ""}`;
}

const untouchedBodies = new Set(["", "<br>", emptyLine]);

/** Whether the user has not written in the editor: it is empty, or still exactly as the composer wrote it. */
export const isPristineHtml = (html: string, lastWritten: string | null): boolean =>
  untouchedBodies.has(html) || (lastWritten !== null && html === lastWritten);

/** A one-line preview: white space collapsed, at most 60 characters. */
export const previewText = (body: string | undefined): string => (body ?? "").replace(/\s+/g, " ").slice(0, 60);
