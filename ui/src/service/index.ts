// The service layer as the floors above use it: the mail service client `api`, the sessions, and
// the sign-in requests with their failure texts. Each sub-folder's index.ts offers more.
export { api } from "./api";
export { attachmentAddress } from "./api/api-attachments";
export { getAccountToken, isTwoFactorChallenge, listAccounts, signOutAll } from "./accounts";
export { connectSessions, forgetSessionsExpiredNote, sessionsExpiredNoted } from "./accounts";
export { errorText, isCancelledError, localizeError, ServiceRefusalError } from "./request";
export { registerDesktopHooks } from "./desktop-hooks";
export { signatureText } from "./signature-lines";
export { draftsWithoutFilesStorageKey, keptMessagesStorageKey } from "./accounts/storage-keys";
export type { DesktopIntegration } from "./desktop-hooks";
export type { Api } from "./api/api";
export type { AccountRemovalResult, AccountsView } from "./api/api-accounts";
export type { HydratedCache } from "./api/api-cache";
export type { AccountSummary } from "./cache/account-summaries";
export type { Account, AccountSession } from "./accounts/account-types";
export type {
  Attachment,
  BlockedSender,
  Contact,
  Filter,
  Folder,
  Label,
  MailAddress,
  MessageDetail,
  MessageListAnswer,
  MessageListPage,
  MessageSummary,
  Quota,
  Signature,
  Template,
  UserProfile,
} from "./records";
export { isFolderList, isMessageDetail, isMessageList } from "./records";
