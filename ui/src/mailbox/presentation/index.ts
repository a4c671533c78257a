// The mail view's pure presentation helpers: folder defaults and names, sizes, sender pictures,
// row times and correspondents. Nothing here holds state except the page-long picture lookup.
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
export { formatBytes } from "./bytes";
export { avatarTone } from "./avatar-tone";
export type { AvatarTone } from "./avatar-tone";
export { isSenderLogo, senderLogo } from "./sender-logo";
export { md5Hex } from "./md5";
export { avatarKey, avatarUrl } from "./avatar-url";
export { avatarLookup, createAvatarLookup, probeImage } from "./avatar-lookup";
export type { AvatarLookup, ImageProbe } from "./avatar-lookup";
export { relativeTime } from "./relative-time";
export { listCorrespondent } from "./correspondent";
export type { Correspondent } from "./correspondent";
export { activeRailAddress, badgeText, initialOf, maxRailAccounts, railAccountList, unreadOf } from "./rail-accounts";
export type { RailUser } from "./rail-accounts";
export { sidebarSections } from "./sidebar-sections";
export type { SidebarSections } from "./sidebar-sections";
export { messageRowFolder, messageRowKey } from "./row-key";
export { chosenMessages, groupByFolder, largeMessageKey, totalSize } from "./cleanup-selection";
export type { FolderGroup, LargeMessage } from "./cleanup-selection";
