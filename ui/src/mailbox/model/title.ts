// The document title: the composer's mode, or the shown folder with the inbox's unread count.
import type { Folder, Label } from "../../service";
import { flattenFolders } from "../presentation";
import { displayFolderName, findFolder, isInboxFolder, labelOfFolder } from "./folder-tree";
import type { ComposerSlot } from "./types";

export const appName = "Orvanta Mail";

const composerTitles: Readonly<Record<string, string>> = {
  new: "Compose email",
  reply: "Reply",
  reply_all: "Reply All",
  forward: "Forward",
  draft: "Edit Draft",
};

export interface TitleInput {
  composer: ComposerSlot | null;
  currentFolder: string;
  folders: readonly Folder[];
  labels: readonly Label[];
}

type Translate = (key: string, params?: Readonly<Record<string, string | number>>) => string;

export function documentTitle(
  input: TitleInput,
  translate: Translate,
  folderLabel: (folder: Folder | string) => string,
): string {
  const app = translate(appName);
  const { composer, currentFolder, folders, labels } = input;
  if (composer) {
    const title = translate(
      Object.hasOwn(composerTitles, composer.mode) ? composerTitles[composer.mode] : "Compose email",
    );
    return translate("{title} - {app}", { title, app });
  }
  const folder = findFolder(folders, currentFolder);
  if (folder?.role === "inbox" || currentFolder.toUpperCase() === "INBOX") {
    const inbox = folder?.role === "inbox" ? folder : flattenFolders(folders).find(isInboxFolder);
    const unread = Number(inbox?.unreadCount) || 0;
    return unread > 0 ? translate("({unread}) Inbox - {app}", { unread, app }) : translate("Inbox - {app}", { app });
  }
  const label = labelOfFolder(labels, currentFolder);
  // The folder itself, not its name: its role and its own display name decide the text (a nested
  // folder shows its last part, a role folder the role's name in the interface language).
  const name = label ? label.name : folderLabel(folder ?? displayFolderName(currentFolder));
  return translate("{folder} - {app}", { folder: name, app });
}
