// The mail view's pure presentation helpers: folder defaults and names, row times, correspondents,
// the rail's accounts and the clean-up's selection.
export {
  canonicalFolderName,
  defaultFolders,
  favoritesFolderName,
  firstFolderByRole,
  flattenFolders,
  folderLabel,
  folderRoleLabels,
  systemFolderRoles,
  wellKnownFolderNames,
  withDefaultFolders,
} from "./folders";
export { relativeTime } from "./relative-time";
export { listCorrespondent } from "./correspondent";
export type { Correspondent } from "./correspondent";
export { activeRailAddress, badgeText, initialOf, maxRailAccounts, railAccountList, unreadOf } from "./rail-accounts";
export type { RailUser } from "./rail-accounts";
export { sidebarSections } from "./sidebar-sections";
export type { SidebarSections } from "./sidebar-sections";
export { messageRowKey } from "./row-key";
export { chosenMessages, groupByFolder, largeMessageKey, totalSize } from "./cleanup-selection";
export type { FolderGroup, LargeMessage } from "./cleanup-selection";
