// Messages being written when their composer went without Send or Cancel: a row or a toast opened,
// an account switched, the page reloaded into another account, a lost session, the update's
// restart. One per account, kept in local storage so a reload or a restart loses nothing, and
// offered back when that account's mail view shows. Files cannot be kept; the user attaches them
// again.
import { createStateStore, type StateStore } from "../../base";
import type { HandOverReason } from "../../page/open-work";
import { keptMessagesStorageKey } from "../../service";
import type { ComposeFields } from "./prefill";
import type { DraftId } from "./outgoing";

export interface KeptMessage {
  accountId: string;
  email: string;
  reason: HandOverReason;
  /** Tells this keeping from a later one of the same account. */
  keptAt: number;
  fields: ComposeFields;
  htmlBody: string;
  /** The draft that holds it on the service, once a save has answered. */
  draftId: DraftId | null;
}

type KeptByAccount = Record<string, KeptMessage>;

const isText = (value: unknown): value is string => typeof value === "string";

function isKeptMessage(value: unknown): value is KeptMessage {
  const kept = value as Partial<KeptMessage> | null;
  const fields = kept?.fields as Partial<ComposeFields> | undefined;
  return (
    !!kept &&
    isText(kept.accountId) &&
    isText(kept.email) &&
    isText(kept.htmlBody) &&
    typeof kept.keptAt === "number" &&
    !!fields &&
    [fields.to, fields.cc, fields.bcc, fields.subject].every(isText)
  );
}

function readStored(): KeptByAccount {
  let parsed: unknown;
  try {
    parsed = JSON.parse(window.localStorage.getItem(keptMessagesStorageKey) ?? "null");
  } catch {
    return {};
  }
  if (!parsed || typeof parsed !== "object" || Array.isArray(parsed)) return {};
  return Object.fromEntries(Object.entries(parsed).filter(([, kept]) => isKeptMessage(kept))) as KeptByAccount;
}

function writeStored(kept: KeptByAccount): void {
  try {
    if (Object.keys(kept).length === 0) window.localStorage.removeItem(keptMessagesStorageKey);
    else window.localStorage.setItem(keptMessagesStorageKey, JSON.stringify(kept));
  } catch {
    // Storage refused: what is on screen stays kept until the page goes, and a saved draft holds the rest.
  }
}

export interface KeptMessagesState {
  kept: KeptByAccount;
  /**
   * The keepings whose composer is still open (a reload that has not come, a switch refused): their
   * offer waits, so it never stands above the very message it would restore.
   */
  stillOpen: readonly number[];
}

export const keptMessages: StateStore<KeptMessagesState> = createStateStore<KeptMessagesState>({
  kept: readStored(),
  stillOpen: [],
});

export function markStillOpen(keptAt: number, open: boolean): void {
  const others = keptMessages.get().stillOpen.filter((at) => at !== keptAt);
  keptMessages.set({ stillOpen: open ? [...others, keptAt] : others });
}

function change(kept: KeptByAccount): void {
  writeStored(kept);
  keptMessages.set({ kept });
}

/** Reads the kept messages again: a sign-out forgets them in storage, below this store. */
export const reloadKeptMessages = (): void => keptMessages.set({ kept: readStored() });

export function keepMessage(message: KeptMessage): void {
  change({ ...keptMessages.get().kept, [message.accountId]: { ...message } });
}

/** Forgets the account's kept message; with `keptAt`, only when it is still that keeping. */
export function forgetKeptMessage(accountId: string, keptAt?: number): void {
  const { kept } = keptMessages.get();
  const current = kept[accountId];
  if (!current || (keptAt !== undefined && current.keptAt !== keptAt)) return;
  const rest = { ...kept };
  delete rest[accountId];
  change(rest);
}

/** The kept message of the mailbox shown whose composer has gone, or null. */
export function keptMessageOf({ kept, stillOpen }: KeptMessagesState, email: string | undefined): KeptMessage | null {
  if (!email) return null;
  const message = Object.values(kept).find((candidate) => candidate.email === email);
  return message && !stillOpen.includes(message.keptAt) ? message : null;
}

/** The kept message as a draft row, which the composer edits like any saved draft. */
export const keptAsDraft = (kept: KeptMessage): Record<string, unknown> => ({
  ...(kept.draftId === null ? {} : { id: kept.draftId }),
  toRecipients: kept.fields.to,
  ccRecipients: kept.fields.cc,
  bccRecipients: kept.fields.bcc,
  subject: kept.fields.subject,
  htmlBody: kept.htmlBody,
});
