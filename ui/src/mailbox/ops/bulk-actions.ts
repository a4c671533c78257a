// Actions on the checked rows, all optimistic; requests go per folder, in parallel.
import type { MessageSummary } from "../../service";
import { type MailboxContext, logFailure, yieldToPaint } from "../model/context";
import { folderByRole } from "../model/folder-tree";
import { invalidateFolder } from "../model/list-cache";
import { isLoadedMessage, rowFolder, rowKey, sameUid } from "../model/rows";
import type { Uid } from "../model/types";
import { starFlag } from "./actions";
import { loadFolders, updateList } from "./loading";
import { adjustFolderUnread } from "./refresh";
import { rollbackAfterFailure } from "./rollback";
import { syncUrl } from "./routes";

interface Checked {
  rows: MessageSummary[];
  keys: ReadonlySet<string>;
  listFolder: string;
  /** Each row's folder with its uids, in row order. */
  groups: Map<string, Uid[]>;
  selectedChecked: boolean;
}

function checkedRows(
  ctx: MailboxContext,
  rowsOf: (rows: MessageSummary[]) => MessageSummary[] = (rows) => rows,
): Checked {
  const { messages, selectedUids, currentFolder, selectedUid, currentMessage } = ctx.get();
  const rows = rowsOf(messages.filter((row) => selectedUids.has(rowKey(row, currentFolder))));
  const groups = new Map<string, Uid[]>();
  for (const row of rows) {
    const folder = rowFolder(row, currentFolder);
    groups.set(folder, [...(groups.get(folder) ?? []), row.uid]);
  }
  const openFolder = isLoadedMessage(currentMessage) && currentMessage.folder ? currentMessage.folder : currentFolder;
  const selectedChecked = rows.some(
    (row) => sameUid(row.uid, selectedUid) && rowFolder(row, currentFolder) === openFolder,
  );
  return {
    rows,
    keys: new Set(rows.map((row) => rowKey(row, currentFolder))),
    listFolder: currentFolder,
    groups,
    selectedChecked,
  };
}

const isDraftWithId = (row: MessageSummary): boolean => row.isDraft === true && row.id !== undefined && row.id !== null;

async function run(
  ctx: MailboxContext,
  requests: (Promise<unknown> | undefined)[],
  failure: string,
  rollback: string[],
  reload = true,
) {
  await yieldToPaint(ctx);
  try {
    await Promise.all(requests);
    if (reload) void loadFolders(ctx);
  } catch (error) {
    logFailure(ctx, failure, error);
    rollbackAfterFailure(ctx, rollback);
  }
}

/** The rows leave the list; their unread marks move to `target` when one is given. */
function removeChecked(ctx: MailboxContext, checked: Checked, target?: string): void {
  const { rows, keys, listFolder } = checked;
  const unread = rows.filter((row) => row.isRead === false);
  updateList(ctx, (list) => list.filter((row) => !keys.has(rowKey(row, listFolder))), -rows.length, -unread.length);
  for (const row of unread) adjustFolderUnread(ctx, rowFolder(row, listFolder), -1);
  if (target) adjustFolderUnread(ctx, target, unread.filter((row) => rowFolder(row, listFolder) !== target).length);
  ctx.set({
    selectedUids: new Set(),
    ...(checked.selectedChecked ? { selectedUid: null, currentMessage: null, threadMessages: [] } : {}),
  });
  if (checked.selectedChecked) syncUrl(ctx, listFolder);
}

const notCurrent = (checked: Checked): string[] =>
  [...checked.groups.keys()].filter((folder) => folder !== checked.listFolder);

/** Per folder, one request for the rows that are not drafts with an id; one per such draft. */
function draftAwareRequests(
  ctx: MailboxContext,
  checked: Checked,
  send: (folder: string, uids: Uid[]) => Promise<unknown> | undefined,
) {
  const requests: (Promise<unknown> | undefined)[] = [];
  const groups = new Map<string, Uid[]>();
  for (const row of checked.rows) {
    if (isDraftWithId(row)) requests.push(ctx.deps.api.deleteDraft(row.id as number | string));
    else {
      const folder = rowFolder(row, checked.listFolder);
      groups.set(folder, [...(groups.get(folder) ?? []), row.uid]);
    }
  }
  for (const [folder, uids] of groups) requests.push(send(folder, uids));
  return requests;
}

export async function bulkDelete(ctx: MailboxContext): Promise<void> {
  if (ctx.get().selectedUids.size === 0) return;
  const checked = checkedRows(ctx);
  removeChecked(ctx, checked);
  for (const folder of [folderByRole(ctx.get().folders, "trash", "Trash"), ...notCurrent(checked)])
    invalidateFolder(ctx, folder);
  const requests = draftAwareRequests(ctx, checked, (folder, uids) => ctx.deps.api.deleteMessages(folder, uids));
  await run(ctx, requests, "Bulk delete failed", [...checked.groups.keys()]);
}

export async function bulkTrash(ctx: MailboxContext): Promise<void> {
  if (ctx.get().selectedUids.size === 0) return;
  const trash = folderByRole(ctx.get().folders, "trash", "Trash");
  const checked = checkedRows(ctx);
  removeChecked(ctx, checked, trash);
  invalidateFolder(ctx, trash);
  const requests = draftAwareRequests(ctx, checked, (folder, uids) => ctx.deps.api.moveMessages(folder, uids, trash));
  await run(ctx, requests, "Bulk trash failed", [...checked.groups.keys(), trash]);
}

export async function bulkSpam(ctx: MailboxContext): Promise<void> {
  if (ctx.get().selectedUids.size === 0) return;
  const junk = folderByRole(ctx.get().folders, "junk", "Junk");
  const checked = checkedRows(ctx);
  removeChecked(ctx, checked, junk);
  invalidateFolder(ctx, junk);
  const requests = [...checked.groups].map(([folder, uids]) => ctx.deps.api.markSpam(folder, uids, true));
  await run(ctx, requests, "Bulk spam failed", [...checked.groups.keys()]);
}

export async function bulkMove(ctx: MailboxContext, target: string): Promise<void> {
  if (ctx.get().selectedUids.size === 0 || !target) return;
  const listFolder = ctx.get().currentFolder;
  const checked = checkedRows(ctx, (rows) => rows.filter((row) => rowFolder(row, listFolder) !== target));
  if (checked.rows.length === 0) {
    ctx.set({ selectedUids: new Set() });
    return;
  }
  removeChecked(ctx, checked, target);
  for (const folder of [target, ...notCurrent(checked)]) invalidateFolder(ctx, folder);
  const requests = [...checked.groups].map(([folder, uids]) => ctx.deps.api.moveMessages(folder, uids, target));
  await run(ctx, requests, "Bulk move failed", [...checked.groups.keys(), target]);
}

export async function bulkSetRead(ctx: MailboxContext, read: boolean): Promise<void> {
  if (ctx.get().selectedUids.size === 0) return;
  const checked = checkedRows(ctx);
  const { keys, listFolder, rows } = checked;
  const shift = (row: MessageSummary): number =>
    read && row.isRead === false ? -1 : !read && row.isRead === true ? 1 : 0;
  const removeRows = read && ctx.get().activeFilter === "unread";
  updateList(
    ctx,
    (list) =>
      removeRows
        ? list.filter((row) => !keys.has(rowKey(row, listFolder)))
        : list.map((row) => (keys.has(rowKey(row, listFolder)) ? { ...row, isRead: read } : row)),
    0,
    rows.reduce((sum, row) => sum + shift(row), 0),
  );
  for (const [folder] of checked.groups) {
    adjustFolderUnread(
      ctx,
      folder,
      rows.filter((row) => rowFolder(row, listFolder) === folder).reduce((sum, row) => sum + shift(row), 0),
    );
  }
  patchCheckedOpenMessage(ctx, checked, { isRead: read });
  ctx.set({ selectedUids: new Set() });
  const requests = [...checked.groups].map(([folder, uids]) => ctx.deps.api.markRead(folder, uids, read));
  await run(ctx, requests, "Bulk read update failed", [...checked.groups.keys()]);
}

export async function bulkStar(ctx: MailboxContext, flag: boolean): Promise<void> {
  if (ctx.get().selectedUids.size === 0) return;
  const checked = checkedRows(ctx);
  const { keys, listFolder } = checked;
  if (listFolder === "__favorites" && !flag) {
    updateList(ctx, (list) => list.filter((row) => !keys.has(rowKey(row, listFolder))), -keys.size);
  } else {
    updateList(ctx, (list) =>
      list.map((row) => (keys.has(rowKey(row, listFolder)) ? { ...row, isFlagged: flag } : row)),
    );
  }
  patchCheckedOpenMessage(ctx, checked, { isFlagged: flag });
  ctx.set({ selectedUids: new Set() });
  invalidateFolder(ctx, "__favorites");
  const requests = [...checked.groups].map(([folder, uids]) =>
    ctx.deps.api.flagMessages(folder, uids, flag ? [starFlag] : [], flag ? [] : [starFlag]),
  );
  await run(ctx, requests, "Bulk star failed", [...checked.groups.keys()], false);
}

function patchCheckedOpenMessage(ctx: MailboxContext, checked: Checked, patch: Partial<MessageSummary>): void {
  const open = ctx.get().currentMessage;
  if (!isLoadedMessage(open)) return;
  const key = rowKey(open, checked.listFolder);
  if (checked.keys.has(key)) ctx.set({ currentMessage: { ...open, ...patch } });
}
