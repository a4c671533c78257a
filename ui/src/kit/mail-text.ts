// Text rules for addresses and markup that the reader and the composer share.

/** The lower-case domain of an address ("Name <a@b.az>" or "a@b.az"), or null when it has none. */
export function addressDomain(text: string): string | null {
  let address = text.trim().toLowerCase();
  const bracketed = /<([^>]*)>/.exec(address);
  if (bracketed) address = bracketed[1].trim();
  const at = address.lastIndexOf("@");
  if (at < 0) return null;
  const domain = address.slice(at + 1).replace(/[>,;\s]+$/, "");
  return domain || null;
}

/** The non-empty, trimmed pieces of an address line split at commas and semicolons. */
export function splitAddressList(text: string): string[] {
  return text
    .split(/[,;]/)
    .map((piece) => piece.trim())
    .filter(Boolean);
}

/** Whether the sender's domain differs from the user's; false when either has none. */
export function isExternalSender(senderAddress: string, userAddress: string): boolean {
  const sender = addressDomain(senderAddress);
  const user = addressDomain(userAddress);
  return sender !== null && user !== null && sender !== user;
}

/** Whether any address of the lines has a domain other than the user's. */
export function hasExternalRecipient(lines: string | readonly string[], userAddress: string): boolean {
  const user = addressDomain(userAddress);
  if (user === null) return false;
  const texts = typeof lines === "string" ? [lines] : lines;
  return texts.some((line) =>
    splitAddressList(line).some((piece) => {
      const domain = addressDomain(piece);
      return domain !== null && domain !== user;
    }),
  );
}

/** The value as text safe to place inside markup and quoted attribute values. */
export function escapeHtml(value: unknown): string {
  return String(value ?? "")
    .replace(/&/g, "&amp;")
    .replace(/</g, "&lt;")
    .replace(/>/g, "&gt;")
    .replace(/"/g, "&quot;")
    .replace(/'/g, "&#39;");
}
