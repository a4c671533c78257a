// The mail view, as the interface root mounts it, and what the panes it lays out are given.
export { Mailbox, type MailboxProps } from "./Mailbox";
export type {
  ComposeRestoreProps,
  ComposerProps,
  HelpCenterProps,
  MailboxPanes,
  ReadingPaneProps,
  SettingsPaneProps,
} from "./slots/pane-props";
export type { ComposeMode, MailUser, ReaderMessage, SettingsTab, Uid } from "./model/types";
export type { MailboxDesktop } from "./model/deps";
// Shared with the panes: folder names, the move menu and the test for a message that loaded.
export { folderLabel } from "./presentation";
export { MoveToFolderMenu } from "./components";
export { isLoadedMessage } from "./model/rows";
