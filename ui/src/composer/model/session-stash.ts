// A message being written when its session ended: kept in the page's session storage across the
// reload that follows, and offered back once the same mailbox is signed in again. Files cannot be
// kept there; the restored message says nothing of them and the user attaches them again.
import type { ComposeFields } from "./prefill";
import type { DraftId } from "./outgoing";

export const composeStashKey = "orvanta.composer.stash";

export interface ComposeStash {
  email: string;
  fields: ComposeFields;
  htmlBody: string;
  draftId: DraftId | null;
}

export function stashComposed(stash: ComposeStash): void {
  try {
    window.sessionStorage.setItem(composeStashKey, JSON.stringify(stash));
  } catch {
    // Storage refused: nothing more can be kept than the last automatic save.
  }
}

export function clearComposeStash(): void {
  try {
    window.sessionStorage.removeItem(composeStashKey);
  } catch {
    // Nothing stored, or nothing reachable: either way nothing will be offered.
  }
}

const isText = (value: unknown): value is string => typeof value === "string";

/** The kept message of this mailbox, or null when there is none (or it is another mailbox's). */
export function readComposeStash(email: string | undefined): ComposeStash | null {
  if (!email) return null;
  let parsed: unknown;
  try {
    parsed = JSON.parse(window.sessionStorage.getItem(composeStashKey) ?? "null");
  } catch {
    return null;
  }
  const stash = parsed as Partial<ComposeStash> | null;
  const fields = stash?.fields as Partial<ComposeFields> | undefined;
  if (!stash || stash.email !== email || !fields || !isText(stash.htmlBody)) return null;
  if (![fields.to, fields.cc, fields.bcc, fields.subject].every(isText)) return null;
  return stash as ComposeStash;
}

/** The kept message as a draft row, which the composer edits like any saved draft. */
export const stashAsDraft = (stash: ComposeStash): Record<string, unknown> => ({
  ...(stash.draftId === null ? {} : { id: stash.draftId }),
  toRecipients: stash.fields.to,
  ccRecipients: stash.fields.cc,
  bccRecipients: stash.fields.bcc,
  subject: stash.fields.subject,
  htmlBody: stash.htmlBody,
});
