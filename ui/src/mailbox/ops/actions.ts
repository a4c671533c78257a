// Actions on one message, all optimistic: the list, counts and tree change at once, the view is
// painted, then the request goes out; a failure reloads the affected lists.
import type { MessageSummary } from "../../service";
import { type MailboxContext, logFailure, yieldToPaint } from "../model/context";
import { folderByRole } from "../model/folder-tree";
import { invalidateFolder } from "../model/list-cache";
import { isLoadedMessage, rowFolder, rowMatches, sameUid } from "../model/rows";
import type { ReaderMessage, Uid } from "../model/types";
import { closeComposer } from "./composer-slot";
import { loadFolders, loadList, updateList } from "./loading";
import { adjustFolderUnread } from "./refresh";
import { rollbackAfterFailure } from "./rollback";

export const starFlag = "\\Flagged";

interface Subject {
  message: MessageSummary | undefined;
  folder: string;
  wasUnread: boolean;
  wasSelected: boolean;
}

function subjectOf(ctx: MailboxContext, uid: Uid): Subject {
  const { messages, currentMessage, currentFolder, selectedUid } = ctx.get();
  const message =
    messages.find((row) => sameUid(row.uid, uid)) ??
    (isLoadedMessage(currentMessage) && sameUid(currentMessage.uid, uid) ? currentMessage : undefined);
  return {
    message,
    folder: message ? rowFolder(message, currentFolder) : currentFolder,
    wasUnread: message !== undefined && message.isRead === false,
    wasSelected: sameUid(uid, selectedUid),
  };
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
    ctx.set({
      selectedUid: now.selectedUid ?? uid,
      currentMessage: now.currentMessage ?? loaded,
    });
  };
}

interface RemovalPlan {
  uid: Uid;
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
  const subject = subjectOf(ctx, uid);
  const { folder: F, message, wasUnread } = subject;
  const restore = readerRestorer(ctx, uid, subject);
  const listFolder = ctx.get().currentFolder;
  updateList(ctx, (rows) => rows.filter((row) => !rowMatches(row, uid, F, listFolder)), message ? -1 : 0, wasUnread ? -1 : 0);
  if (wasUnread) {
    adjustFolderUnread(ctx, F, -1);
    if (plan.target && plan.target !== F) adjustFolderUnread(ctx, plan.target, 1);
  }
  ctx.set((state) => ({
    selectedUids: withoutKey(state.selectedUids, `${F}\u0000${String(uid)}`),
    ...(subject.wasSelected ? { selectedUid: null, currentMessage: null, threadMessages: [] } : {}),
  }));
  invalidateFolder(ctx, plan.dropped);
  if (F !== listFolder) invalidateFolder(ctx, F);
  await yieldToPaint(ctx);
  try {
    await plan.request(F);
    void loadFolders(ctx);
  } catch (error) {
    logFailure(ctx, plan.failure, error);
    restore();
    rollbackAfterFailure(ctx, plan.rollbackFolders(F));
  }
}

const isDraftWithId = (row: MessageSummary | undefined): row is MessageSummary & { id: number | string } =>
  row?.isDraft === true && row.id !== undefined && row.id !== null;

export function deleteMessage(ctx: MailboxContext, uid: Uid): Promise<void> {
  const { api } = ctx.deps;
  const row = subjectOf(ctx, uid).message;
  return removeMessage(ctx, {
    uid,
    dropped: folderByRole(ctx.get().folders, "trash", "Trash"),
    request: (F) => (isDraftWithId(row) ? api.deleteDraft(row.id) : api.deleteMessages(F, [uid])),
    failure: "Delete failed",
    rollbackFolders: (F) => [F],
  });
}

export function moveMessage(ctx: MailboxContext, uid: Uid, target: string): Promise<void> {
  return removeMessage(ctx, {
    uid,
    target,
    dropped: target,
    request: (F) => ctx.deps.api.moveMessages(F, [uid], target),
    failure: "Move failed",
    rollbackFolders: (F) => [F, target],
  });
}

export function reportSpam(ctx: MailboxContext, uid: Uid): Promise<void> {
  const junk = folderByRole(ctx.get().folders, "junk", "Junk");
  return removeMessage(ctx, {
    uid,
    target: junk,
    dropped: junk,
    request: (F) => ctx.deps.api.markSpam(F, [uid], true),
    failure: "Mark spam failed",
    rollbackFolders: (F) => [F],
  });
}

export function reportNotSpam(ctx: MailboxContext, uid: Uid): Promise<void> {
  const inbox = folderByRole(ctx.get().folders, "inbox", "INBOX");
  return removeMessage(ctx, {
    uid,
    target: inbox,
    dropped: inbox,
    request: (F) => ctx.deps.api.markSpam(F, [uid], false),
    failure: "Not spam failed",
    rollbackFolders: (F) => [F],
  });
}

export async function setRead(ctx: MailboxContext, uid: Uid, read = true): Promise<void> {
  const { messages, currentMessage, currentFolder, activeFilter } = ctx.get();
  const openFolder = isLoadedMessage(currentMessage) && currentMessage.folder ? currentMessage.folder : currentFolder;
  const message =
    messages.find((row) => sameUid(row.uid, uid) && rowFolder(row, currentFolder) === openFolder) ??
    (isLoadedMessage(currentMessage) && sameUid(currentMessage.uid, uid) ? currentMessage : undefined);
  const F = message ? rowFolder(message, currentFolder) : currentFolder;
  const earlier = message?.isRead;
  const delta = read && earlier !== true ? -1 : !read && earlier === true ? 1 : 0;
  const removeRow = read && activeFilter === "unread";
  updateList(
    ctx,
    (rows) =>
      removeRow
        ? rows.filter((row) => !rowMatches(row, uid, F, currentFolder))
        : rows.map((row) => (rowMatches(row, uid, F, currentFolder) ? { ...row, isRead: read } : row)),
    0,
    delta,
  );
  adjustFolderUnread(ctx, F, delta);
  patchOpenMessage(ctx, uid, { isRead: read });
  await yieldToPaint(ctx);
  try {
    await ctx.deps.api.markRead(F, [uid], read);
    void loadFolders(ctx);
  } catch (error) {
    logFailure(ctx, "Mark read failed", error);
    const open = ctx.get().currentMessage;
    if (isLoadedMessage(open) && sameUid(open.uid, uid) && open.isRead === read) patchOpenMessage(ctx, uid, { isRead: earlier });
    rollbackAfterFailure(ctx, [F]);
  }
}

function patchOpenMessage(ctx: MailboxContext, uid: Uid, patch: Partial<MessageSummary>): void {
  const open = ctx.get().currentMessage;
  if (isLoadedMessage(open) && sameUid(open.uid, uid)) ctx.set({ currentMessage: { ...open, ...patch } });
}

export async function toggleStar(ctx: MailboxContext, uid: Uid): Promise<void> {
  const { message, folder: F } = subjectOf(ctx, uid);
  if (!message) return;
  const flag = !message.isFlagged;
  const listFolder = ctx.get().currentFolder;
  const favorites = listFolder === "__favorites";
  if (favorites && !flag) {
    updateList(ctx, (rows) => rows.filter((row) => !rowMatches(row, uid, F, listFolder)), -1);
  } else {
    updateList(ctx, (rows) => rows.map((row) => (rowMatches(row, uid, F, listFolder) ? { ...row, isFlagged: flag } : row)));
  }
  patchOpenMessage(ctx, uid, { isFlagged: flag });
  if (!favorites) invalidateFolder(ctx, "__favorites");
  await yieldToPaint(ctx);
  try {
    await ctx.deps.api.flagMessages(F, [uid], flag ? [starFlag] : [], flag ? [] : [starFlag]);
  } catch (error) {
    logFailure(ctx, "Toggle star failed", error);
    const open = ctx.get().currentMessage;
    if (isLoadedMessage(open) && sameUid(open.uid, uid) && open.isFlagged === flag) patchOpenMessage(ctx, uid, { isFlagged: !flag });
    rollbackAfterFailure(ctx, [F]);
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

/** After a send: the draft it replaced leaves Drafts, and Sent is reloaded. */
export function finishComposer(ctx: MailboxContext, result?: { removedDraftId?: number | string }): void {
  closeComposer(ctx);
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
