// The rows of a message list: their identity (folder and uid) and the rows made from a message.
import type { MessageDetail, MessageSummary } from "../../service";
import { messageRowFolder, messageRowKey } from "../presentation";
import type { ReaderMessage, Uid } from "./types";

/** A row's folder: its own in lists that mix folders, else the list's. */
export const rowFolder = messageRowFolder;

/** A row's identity: a uid alone is only unique within one folder. */
export { messageRowKey as rowKey } from "../presentation";

export const sameUid = (a: Uid, b: Uid | null | undefined): boolean =>
  b !== null && b !== undefined && String(a) === String(b);

export const rowMatches = (row: MessageSummary, uid: Uid, folder: string, listFolder: string): boolean =>
  sameUid(row.uid, uid) && rowFolder(row, listFolder) === folder;

export const isLoadedMessage = (message: ReaderMessage | null): message is MessageDetail =>
  message !== null && !message.error;

interface OpenState {
  selectedUid: Uid | null;
  selectedFolder: string | null;
  currentMessage: ReaderMessage | null;
  currentFolder: string;
}

/** The open message's folder: the one it was opened from, else its own, else the list's. */
export function openFolderOf(state: OpenState): string {
  if (state.selectedFolder) return state.selectedFolder;
  const open = state.currentMessage;
  return isLoadedMessage(open) && typeof open.folder === "string" && open.folder ? open.folder : state.currentFolder;
}

/**
 * The folder a single action on `uid` means: the one given (a row names its own), else the open
 * message's when the uid is the open one's, else the list's.
 */
export function actionFolder(state: OpenState, uid: Uid, folder?: string): string {
  if (folder) return folder;
  return sameUid(uid, state.selectedUid) ? openFolderOf(state) : state.currentFolder;
}

/** Whether `uid` in `folder` is the message open in the reader. */
export const isOpenMessage = (state: OpenState, uid: Uid, folder: string): boolean =>
  sameUid(uid, state.selectedUid) && openFolderOf(state) === folder;

export function rowFromMessage(message: MessageDetail, folder: string): MessageSummary {
  return {
    uid: message.uid,
    uuid: message.uuid,
    folder,
    subject: message.subject,
    from: message.from,
    to: message.to,
    date: message.date,
    isRead: true,
    isFlagged: Boolean(message.isFlagged),
    hasAttachments: Boolean(message.hasAttachments),
    contentPreview: message.contentPreview ?? "",
  };
}

/** Rows of `incoming` whose key is not among `shown`'s, in their order. */
export function rowsNotIn(
  incoming: readonly MessageSummary[],
  shown: readonly MessageSummary[],
  listFolder: string,
): MessageSummary[] {
  const keys = new Set(shown.map((row) => messageRowKey(row, listFolder)));
  return incoming.filter((row) => !keys.has(messageRowKey(row, listFolder)));
}
