// What the children are shown, derived from the state.
import type { MailboxState } from "./model/types";
import { openFolderOf, rowMatches } from "./model/rows";
import {
  displayFolderName,
  findFolder,
  inboxUnread,
  isDraftsFolder,
  isSentFolder,
  labelOfFolder,
} from "./model/folder-tree";

/** The accounts for the rail, the shown one with the inbox count of the tree on screen. */
export function railAccounts(state: MailboxState): MailboxState["accounts"] {
  const unreadCount = inboxUnread(state.folders);
  const email = state.user?.email;
  return state.accounts.map((account) =>
    account.active || account.email === email ? { ...account, unreadCount } : account,
  );
}

export function shownFolderName(state: MailboxState): string {
  const { currentFolder, folders, labels } = state;
  const label = labelOfFolder(labels, currentFolder);
  if (label) return label.name;
  return findFolder(folders, currentFolder)?.displayName || displayFolderName(currentFolder);
}

export function listKind(state: MailboxState) {
  const drafts = isDraftsFolder(state.folders, state.currentFolder);
  return {
    isDraftsFolder: drafts,
    showReadFilters: !drafts,
    showRecipients: drafts || isSentFolder(state.folders, state.currentFolder),
  };
}

/** The open message's place in the list, by folder and uid: a uid of another folder is another row. */
export function selectedIndex(state: MailboxState): number {
  const { selectedUid, messages, currentFolder } = state;
  if (selectedUid === null) return -1;
  const folder = openFolderOf(state);
  return messages.findIndex((row) => rowMatches(row, selectedUid, folder, currentFolder));
}
