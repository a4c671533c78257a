// The mail view's presentational components. Each takes its data and callbacks as props and owns
// no mail data; the clean-up dialog alone makes requests, through its operations over the client it is handed.
export { Sidebar } from "./Sidebar";
export type { SidebarProps, SidebarUser } from "./Sidebar";
export { AccountRail, addAccountPath } from "./AccountRail";
export type { AccountRailProps } from "./AccountRail";
export { MessageList } from "./MessageList";
export type { MessageListProps } from "./MessageList";
export { EmailRow } from "./EmailRow";
export type { EmailRowProps } from "./EmailRow";
export { BulkActionBar } from "./BulkActionBar";
export type { BulkActionBarProps } from "./BulkActionBar";
export { MoveToFolderMenu } from "./MoveToFolderMenu";
export type { MoveToFolderMenuProps } from "./MoveToFolderMenu";
export { LanguageMenu, interfaceLanguages } from "./LanguageMenu";
export { StorageCleanupDialog } from "./StorageCleanupDialog";
export type { StorageCleanupDialogProps } from "./StorageCleanupDialog";
