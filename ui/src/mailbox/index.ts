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
// Shared with the panes: sizes, folder names, the quota bar, sender pictures, the move menu, the glyphs
// and the test for a message that loaded.
export { avatarTone, folderLabel, formatBytes, isSenderLogo, senderLogo } from "./presentation";
export { QuotaMeter } from "./components/QuotaMeter";
export { Glyph, GlyphMask } from "./components/Glyph";
export { MoveToFolderMenu, useGravatar } from "./components";
export { isLoadedMessage } from "./model/rows";
