// What the bridge does with each of the watcher's host events: caches, unread counts, and the
// window events by which the mail view and the root follow.
import { accountsUpdatedEvent, newMailEvent } from "../../page/page-events";
import { isFolderList, isMessageDetail, isMessageList, type MessageListAnswer } from "../../service";
import type { DesktopDeps } from "../desktop-deps";
import type { UnreadBadge } from "../badge/unread-badge";
import { inboxUnread } from "../badge/inbox-unread";

export interface HostEventContext {
  deps: DesktopDeps;
  badge: UnreadBadge;
  requestAttention(): Promise<void>;
}

type Payload = Record<string, unknown> | null | undefined;

const textOf = (value: unknown): string => (typeof value === "string" ? value : "");
const record = (payload: unknown): Payload =>
  payload && typeof payload === "object" && !Array.isArray(payload) ? (payload as Record<string, unknown>) : null;

export function applyFolders(context: HostEventContext, payload: unknown): void {
  const body = record(payload);
  const accountId = textOf(body?.accountId);
  const folders = body?.folders;
  // A list of the wrong shape would be kept and drawn at the next start: it is dropped here.
  if (!accountId || !isFolderList(folders)) return;
  context.deps.api.storeAccountFolders(accountId, folders);
  context.badge.setAccountUnread(accountId, inboxUnread(folders));
  window.dispatchEvent(new CustomEvent(accountsUpdatedEvent, { detail: { accountId } }));
}

export function applyMessages(context: HostEventContext, payload: unknown): void {
  const body = record(payload);
  const accountId = textOf(body?.accountId);
  const folder = textOf(body?.folder);
  const list = record(body?.list);
  if (!accountId || !folder || !list || !isMessageList(list.messages)) return;
  // The mail view loads the active account's lists itself.
  if (accountId === context.deps.api.activeAccountId()) return;
  const messages = list.messages;
  const count = (value: unknown, fallback: number) => (typeof value === "number" ? value : fallback);
  const page: MessageListAnswer = {
    messages,
    totalPages: count(list.totalPages, 1),
    total: count(list.total, messages.length),
    unreadCount: count(list.unreadCount, 0),
  };
  context.deps.api.storeAccountList(accountId, folder, textOf(body?.filter) || "all", page);
}

export function applyMessagePrefetched(context: HostEventContext, payload: unknown): void {
  const body = record(payload);
  const accountId = textOf(body?.accountId);
  const folder = textOf(body?.folder);
  const uid = body?.uid;
  const message = body?.message;
  if (!accountId || !folder || !isMessageDetail(message) || (typeof uid !== "number" && typeof uid !== "string"))
    return;
  context.deps.api.storeAccountBody(accountId, folder, uid, message);
}

export function applyNewMail(context: HostEventContext, payload: unknown): void {
  const body = record(payload);
  const detail = {
    accountId: textOf(body?.accountId),
    email: textOf(body?.email),
    folder: textOf(body?.folder) || "INBOX",
    count: typeof body?.count === "number" ? body.count : 0,
  };
  window.dispatchEvent(new CustomEvent(newMailEvent, { detail }));
  void context.requestAttention();
}

/**
 * A poll found the account's session ended. It is signed out as any lost session is, on the
 * service client's one road: the message being written is kept, the unread count cleared, the
 * watcher told, and the page reloaded or sign-in shown as the accounts left require.
 */
export function handleHostSessionLost(context: HostEventContext, payload: unknown): void {
  const accountId = textOf(record(payload)?.accountId);
  if (accountId) context.deps.api.signOutLostSession(accountId);
}
