// Whether a send the service never confirmed went out after all: the writer's Sent folder is read,
// as that account and caching nothing, for a message with the same subject and first recipient
// dated from the send on.
import { getCachedFolders } from "../cache/cache-mail";
import { apiRequest, encoded } from "../request/request-core";
import { MessageListAnswerSchema, type Folder, type MessageSummary } from "../records";

export interface SentCheck {
  subject: string;
  /** The To text as typed; its first address is looked for. */
  to: string;
  /** When the send started, in milliseconds since the epoch. */
  since: number;
}

// The service stamps the message with its own clock; a little skew is allowed for.
const clockSkewMs = 120_000;

function sentFolderName(folders: readonly Folder[] | null): string {
  const queue = [...(folders ?? [])];
  while (queue.length > 0) {
    const folder = queue.shift()!;
    if (folder.role?.toLowerCase() === "sent") return folder.name;
    queue.push(...(folder.children ?? []));
  }
  return "Sent";
}

const firstAddress = (to: string): string => (to.split(/[,;]/)[0] ?? "").trim().toLowerCase();

export function looksSent(row: MessageSummary, check: SentCheck): boolean {
  const date = Date.parse(row.date ?? "");
  if (!Number.isFinite(date) || date < check.since - clockSkewMs) return false;
  if ((row.subject ?? "").trim() !== check.subject.trim()) return false;
  const wanted = firstAddress(check.to);
  const recipients = [...(row.to ?? []).map((address) => address.address ?? ""), row.toRecipients ?? ""];
  return wanted === "" || recipients.some((text) => text.toLowerCase().includes(wanted));
}

export const sentCheckEndpoints = {
  async wasSent(check: SentCheck, account?: string): Promise<boolean> {
    const folder = sentFolderName(getCachedFolders(account));
    // Its own signal: an account switch cancels the shown account's reads, not this account's check.
    const answer = await apiRequest(`/messages?folder=${encoded(folder)}&page=1`, {
      answer: MessageListAnswerSchema,
      signal: new AbortController().signal,
      ...(account === undefined ? {} : { account }),
    });
    return (answer?.messages ?? []).some((row) => looksSent(row, check));
  },
};
