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
// The shared pieces the reader draws with: sender pictures, the move menu, the icons.
export { avatarTone, isSenderLogo, senderLogo } from "./presentation";
export { Glyph, MoveToFolderMenu, useGravatar } from "./components";
