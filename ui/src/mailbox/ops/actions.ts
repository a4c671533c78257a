// Actions on one message, all optimistic: the list, counts and tree change at once, the view is
// painted, then the request goes out; a failure reloads the affected lists.
import type { MessageSummary } from "../../service";
import { type MailboxContext, logFailure, yieldToPaint } from "../model/context";
import { folderByRole } from "../model/folder-tree";
import { invalidateFolder } from "../model/list-cache";
import { actionFolder, isLoadedMessage, isOpenMessage, rowMatches } from "../model/rows";
import type { ReaderMessage, Uid } from "../model/types";
import { closeComposer } from "./composer-slot";
import { loadFolders, loadList, updateList } from "./loading";
import { adjustFolderUnread } from "./refresh";
import { syncUrl } from "./routes";
import { rollbackAfterFailure } from "./rollback";

export const starFlag = "\\Flagged";

interface Subject {
  message: MessageSummary | undefined;
  folder: string;
  wasUnread: boolean;
  wasSelected: boolean;
}

/** The message an action names by folder and uid: its row, else the open message when it is that one. */
function subjectOf(ctx: MailboxContext, uid: Uid, given?: string): Subject {
  const state = ctx.get();
  const { messages, currentMessage, currentFolder } = state;
  const folder = actionFolder(state, uid, given);
  const open = isOpenMessage(state, uid, folder);
  const message =
    messages.find((row) => rowMatches(row, uid, folder, currentFolder)) ??
    (open && isLoadedMessage(currentMessage) ? currentMessage : undefined);
  return { message, folder, wasUnread: message !== undefined && message.isRead === false, wasSelected: open };
}

const withoutKey = (keys: ReadonlySet<string>, key: string): ReadonlySet<string> => {
  if (!keys.has(key)) return keys;
  const next = new Set(keys);
  next.delete(key);
  return next;
};

/** Puts the reader back after a failed action that closed it, unless the user moved on meanwhile. */
function readerRestorer(ctx: MailboxContext, uid: Uid, subject: Subject): () => void {
  const { currentMessage, currentFolder } = ctx.get();
  const loaded: ReaderMessage | null = isLoadedMessage(currentMessage) ? currentMessage : null;
  return () => {
    const now = ctx.get();
    if (!subject.wasSelected || !loaded || now.currentFolder !== currentFolder) return;
    if (now.selectedUid !== null) {
      if (now.currentMessage === null) ctx.set({ currentMessage: loaded });
      return;
    }
    ctx.set({ selectedUid: uid, selectedFolder: subject.folder, currentMessage: now.currentMessage ?? loaded });
  };
}

interface RemovalPlan {
  uid: Uid;
  /** The message's folder when the caller knows it (a row, a confirmation); else worked out. */
  folder?: string;
  /** The folder that gains the message's unread mark, if any. */
  target?: string;
  dropped: string;
  request: (folder: string) => Promise<unknown> | undefined;
  failure: string;
  rollbackFolders: (folder: string) => string[];
}

/** Delete, move, spam and not spam: the row leaves the list and the reader closes. */
async function removeMessage(ctx: MailboxContext, plan: RemovalPlan): Promise<void> {
  const { uid } = plan;
  const subject = subjectOf(ctx, uid, plan.folder);
  const { folder: messageFolder, message, wasUnread } = subject;
  const restore = readerRestorer(ctx, uid, subject);
  const listFolder = ctx.get().currentFolder;
  updateList(
    ctx,
    (rows) => rows.filter((row) => !rowMatches(row, uid, messageFolder, listFolder)),
    message ? -1 : 0,
    wasUnread ? -1 : 0,
  );
  if (wasUnread) {
    adjustFolderUnread(ctx, messageFolder, -1);
    if (plan.target && plan.target !== messageFolder) adjustFolderUnread(ctx, plan.target, 1);
  }
  ctx.set((state) => ({
    selectedUids: withoutKey(state.selectedUids, `${messageFolder}\u0000${String(uid)}`),
    ...(subject.wasSelected ? { selectedUid: null, currentMessage: null, threadMessages: [] } : {}),
  }));
  // The closed message's address would show "Could not load email" after a reload.
  if (subject.wasSelected) syncUrl(ctx, listFolder);
  invalidateFolder(ctx, plan.dropped);
  if (messageFolder !== listFolder) invalidateFolder(ctx, messageFolder);
  await yieldToPaint(ctx);
  try {
    await plan.request(messageFolder);
    void loadFolders(ctx);
  } catch (error) {
    logFailure(ctx, plan.failure, error);
    restore();
    rollbackAfterFailure(ctx, plan.rollbackFolders(messageFolder));
  }
}

const isDraftWithId = (row: MessageSummary | undefined): row is MessageSummary & { id: number | string } =>
  row?.isDraft === true && row.id !== undefined && row.id !== null;

export function deleteMessage(ctx: MailboxContext, uid: Uid, folder?: string): Promise<void> {
  const { api } = ctx.deps;
  const row = subjectOf(ctx, uid, folder).message;
  return removeMessage(ctx, {
    uid,
    folder,
    dropped: folderByRole(ctx.get().folders, "trash", "Trash"),
    request: (messageFolder) =>
      isDraftWithId(row) ? api.deleteDraft(row.id) : api.deleteMessages(messageFolder, [uid]),
    failure: "Delete failed",
    rollbackFolders: (messageFolder) => [messageFolder],
  });
}

export function moveMessage(ctx: MailboxContext, uid: Uid, target: string, folder?: string): Promise<void> {
  return removeMessage(ctx, {
    uid,
    folder,
    target,
    dropped: target,
    request: (messageFolder) => ctx.deps.api.moveMessages(messageFolder, [uid], target),
    failure: "Move failed",
    rollbackFolders: (messageFolder) => [messageFolder, target],
  });
}

export function reportSpam(ctx: MailboxContext, uid: Uid, folder?: string): Promise<void> {
  const junk = folderByRole(ctx.get().folders, "junk", "Junk");
  return removeMessage(ctx, {
    uid,
    folder,
    target: junk,
    dropped: junk,
    request: (messageFolder) => ctx.deps.api.markSpam(messageFolder, [uid], true),
    failure: "Mark spam failed",
    rollbackFolders: (messageFolder) => [messageFolder],
  });
}

export function reportNotSpam(ctx: MailboxContext, uid: Uid, folder?: string): Promise<void> {
  const inbox = folderByRole(ctx.get().folders, "inbox", "INBOX");
  return removeMessage(ctx, {
    uid,
    folder,
    target: inbox,
    dropped: inbox,
    request: (messageFolder) => ctx.deps.api.markSpam(messageFolder, [uid], false),
    failure: "Not spam failed",
    rollbackFolders: (messageFolder) => [messageFolder],
  });
}

export async function setRead(ctx: MailboxContext, uid: Uid, read = true, folder?: string): Promise<void> {
  const { currentFolder, activeFilter } = ctx.get();
  const { message, folder: messageFolder } = subjectOf(ctx, uid, folder);
  const earlier = message?.isRead;
  const delta = read && earlier !== true ? -1 : !read && earlier === true ? 1 : 0;
  const removeRow = read && activeFilter === "unread";
  updateList(
    ctx,
    (rows) =>
      removeRow
        ? rows.filter((row) => !rowMatches(row, uid, messageFolder, currentFolder))
        : rows.map((row) => (rowMatches(row, uid, messageFolder, currentFolder) ? { ...row, isRead: read } : row)),
    0,
    delta,
  );
  adjustFolderUnread(ctx, messageFolder, delta);
  patchOpenMessage(ctx, uid, messageFolder, { isRead: read });
  await yieldToPaint(ctx);
  try {
    await ctx.deps.api.markRead(messageFolder, [uid], read);
    void loadFolders(ctx);
  } catch (error) {
    logFailure(ctx, "Mark read failed", error);
    const open = ctx.get().currentMessage;
    if (isLoadedMessage(open) && open.isRead === read) patchOpenMessage(ctx, uid, messageFolder, { isRead: earlier });
    rollbackAfterFailure(ctx, [messageFolder]);
  }
}

function patchOpenMessage(ctx: MailboxContext, uid: Uid, folder: string, patch: Partial<MessageSummary>): void {
  const state = ctx.get();
  const open = state.currentMessage;
  if (isLoadedMessage(open) && isOpenMessage(state, uid, folder)) ctx.set({ currentMessage: { ...open, ...patch } });
}

export async function toggleStar(ctx: MailboxContext, uid: Uid, folder?: string): Promise<void> {
  const { message, folder: messageFolder } = subjectOf(ctx, uid, folder);
  if (!message) return;
  const flag = !message.isFlagged;
  const listFolder = ctx.get().currentFolder;
  const favorites = listFolder === "__favorites";
  if (favorites && !flag) {
    updateList(ctx, (rows) => rows.filter((row) => !rowMatches(row, uid, messageFolder, listFolder)), -1);
  } else {
    updateList(ctx, (rows) =>
      rows.map((row) => (rowMatches(row, uid, messageFolder, listFolder) ? { ...row, isFlagged: flag } : row)),
    );
  }
  patchOpenMessage(ctx, uid, messageFolder, { isFlagged: flag });
  if (!favorites) invalidateFolder(ctx, "__favorites");
  await yieldToPaint(ctx);
  try {
    await ctx.deps.api.flagMessages(messageFolder, [uid], flag ? [starFlag] : [], flag ? [] : [starFlag]);
  } catch (error) {
    logFailure(ctx, "Toggle star failed", error);
    const open = ctx.get().currentMessage;
    if (isLoadedMessage(open) && open.isFlagged === flag)
      patchOpenMessage(ctx, uid, messageFolder, { isFlagged: !flag });
    rollbackAfterFailure(ctx, [messageFolder]);
  }
}

export async function blockSenderOf(ctx: MailboxContext, address: string): Promise<void> {
  try {
    const answer = (await ctx.deps.api.blockSender(address)) as { warning?: unknown } | null | undefined;
    if (answer?.warning) ctx.deps.log.warn(String(answer.warning));
  } catch (error) {
    logFailure(ctx, "Block sender failed", error);
  }
}

/** After a send: the composer closes and the lists the send changed are refreshed. */
export function finishComposer(ctx: MailboxContext, result?: { removedDraftId?: number | string }): void {
  closeComposer(ctx);
  refreshAfterSend(ctx, result);
}

/** The draft a send replaced leaves Drafts, and Sent is reloaded. */
export function refreshAfterSend(ctx: MailboxContext, result?: { removedDraftId?: number | string }): void {
  const { folders } = ctx.get();
  if (result?.removedDraftId !== undefined) {
    const drafts = folderByRole(folders, "drafts", "Drafts");
    invalidateFolder(ctx, drafts);
    const shown = ctx.get().currentFolder;
    if (shown === drafts || shown.toLowerCase() === "drafts") {
      updateList(ctx, (rows) => rows.filter((row) => String(row.id) !== String(result.removedDraftId)), -1);
    }
  }
  invalidateFolder(ctx, folderByRole(folders, "sent", "Sent"));
  void loadList(ctx, { background: true });
  void loadFolders(ctx);
}
