// The team account's inbox of the stand-in, the mailbox the inbox-start bench shows, written as a
// Maildir for the peer's IMAP server: the same sample generator with the same seed and the same
// start hour as the stand-in the bench runs, so both clients read the same messages.
import { mkdirSync, utimesSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { buildMailboxes } from "../../tools/local-mail-service/src/sample/generate.ts";
import { fileBytes } from "../../tools/local-mail-service/src/sample/files.ts";
import { team } from "../../e2e/shared/sign-in-scenarios.ts";
import { mimeMessage } from "./mime-message.ts";

/** The stand-in's default seed and its "now": the start of the hour it was started in. */
const SAMPLE_SEED = 1;
const sampleAnchorMs = (startedMs: number) => Math.floor(startedMs / 3_600_000) * 3_600_000;

/** Maildir flags of a message: seen, flagged (the letters in their required order). */
function flagsOf(message: { isRead: boolean; isFlagged: boolean }): string {
  return `${message.isFlagged ? "F" : ""}${message.isRead ? "S" : ""}`;
}

/**
 * Writes the team inbox into `maildir` (its cur/new/tmp) and returns how many messages it holds.
 * Each file's time is the message's date, which the server reports as the date received.
 */
export function writeTeamInbox(maildir: string, serviceStartedMs: number): number {
  const mailboxes = buildMailboxes({ seed: SAMPLE_SEED, anchorMs: sampleAnchorMs(serviceStartedMs) });
  const mailbox = mailboxes.find((candidate) => candidate.account.email === team.email);
  if (!mailbox) throw new Error(`the sample data has no account ${team.email}`);
  for (const folder of ["cur", "new", "tmp"]) mkdirSync(join(maildir, folder), { recursive: true });
  const messages = mailbox.messagesOf("INBOX");
  for (const message of messages) {
    const path = join(maildir, "cur", `${Date.parse(message.date)}.M${message.uid}.orvanta:2,${flagsOf(message)}`);
    writeFileSync(
      path,
      mimeMessage(message, (attachment) => fileBytes(attachment.recipe)),
    );
    const date = new Date(message.date);
    utimesSync(path, date, date);
  }
  return messages.length;
}
