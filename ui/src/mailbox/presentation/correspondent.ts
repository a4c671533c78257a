// Whom a row names: the sender, or for drafts and sent mail the first recipient.
import type { MailAddress, MessageSummary } from "../../service";

export interface Correspondent {
  /** The text shown on the row. */
  name: string;
  /** The address pictures are looked up by; may be empty. */
  address: string;
  /** The name the brand logo is chosen by. */
  fullName: string;
}

const nobody: Correspondent = { name: "—", address: "", fullName: "" };

// "Display Name" <address>, the name optionally quoted.
const NAMED_ADDRESS = /^(.*?)\s*<([^<>]*)>$/;
const ONE_QUOTE_EACH_END = /^["']|["']$/g;

function fromRecipientText(text: string): Correspondent {
  const part = text.split(",")[0]!.trim();
  const named = NAMED_ADDRESS.exec(part);
  if (named) {
    const display = named[1]!.trim();
    const address = named[2]!.trim();
    const unquoted = display.replace(ONE_QUOTE_EACH_END, "").trim();
    return { name: unquoted || address, address, fullName: display };
  }
  const local = part.split("@")[0]!;
  return { name: local || part, address: part, fullName: part };
}

function recipient(to: MailAddress): Correspondent {
  return {
    name: to.displayShort || to.name || to.address || "—",
    address: to.address || "",
    fullName: to.name || to.displayShort || to.address || "",
  };
}

/** The correspondent a list row names; `showRecipients` is set in Sent and Drafts. */
export function listCorrespondent(message: MessageSummary, showRecipients = false): Correspondent {
  if (message.isDraft || showRecipients) {
    const first = Array.isArray(message.to) ? message.to[0] : undefined;
    if (first) return recipient(first);
    const text = typeof message.toRecipients === "string" ? message.toRecipients : "";
    return text.trim() ? fromRecipientText(text) : nobody;
  }
  const from = message.from ?? {};
  return {
    name: from.name || from.address || "?",
    address: from.address || "",
    fullName: from.name || from.address || "",
  };
}
