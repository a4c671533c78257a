// The mail view, as the interface root mounts it, and what the panes it lays out are given.
export { Mailbox, type MailboxProps } from "./Mailbox";
export type {
  ComposerProps,
  HelpCenterProps,
  MailboxPanes,
  ReadingPaneProps,
  SettingsPaneProps,
} from "./slots/pane-props";
export type { ComposeMode, MailUser, ReaderMessage, SettingsTab, Uid } from "./model/types";
// Shared with the settings pages: sizes, folder names and the quota bar.
export { folderLabel, formatBytes } from "./presentation";
export { QuotaMeter } from "./components/QuotaMeter";
