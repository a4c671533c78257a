// The service layer: the mail service client `api`, accounts and tokens, the mailbox cache, sign-in
// and its screen. Other modules import from here.
export { api } from "./api";
export type { Api } from "./api";
export type { AccountsView, AccountRemovalResult } from "./api-accounts";
export type { HydratedCache } from "./api-cache";
export type { DraftPayload, MessageLabelRequest, SearchResult } from "./api-mail";
export type { ProfileUpdate } from "./api-settings";
export type { SignatureDefaults } from "./api-signatures";

export {
  clearSessions,
  findAccountByEmail,
  getAccountToken,
  getActiveAccount,
  getActiveAccountId,
  listAccounts,
  listSessions,
  migrateLegacySession,
  removeAccount,
  removeAccountByEmail,
  saveSession,
  setActiveAccount,
  setActiveAccountByEmail,
} from "./accounts";
export type { Account, AccountRemoval, AccountSession, TokenMap } from "./account-types";
export { getDeviceId } from "./device-id";
export * from "./storage-keys";

export { cachedInboxUnread, listAccountSummaries } from "./account-summaries";
export type { AccountSummary } from "./account-summaries";
export {
  bodyKey,
  labelFolderName,
  listKey,
  maxCacheChars,
  maxCachedBodies,
  maxCachedLists,
  normalizeUser,
  readCacheRecord,
} from "./cache-record";
export {
  cacheBody,
  cacheFolders,
  cacheLabels,
  cacheList,
  clearLists,
  dropBodies,
  dropLabelData,
  getCachedBody,
  getCachedFolders,
  invalidateList,
  invalidateLists,
  removeCachedLabel,
  upsertCachedLabel,
} from "./cache-mail";
export {
  cachePreferences,
  cacheProfileSignature,
  cacheQuota,
  cacheSignatureDefaults,
  cacheSignatures,
  cacheUser,
  getCachedSignatures,
  getCachedUser,
  removeCachedSignature,
  upsertCachedSignature,
} from "./cache-profile";
export { cacheStoragePrefix, cacheRecordKey } from "./cache-storage";
export {
  activeCacheKey,
  cacheBudgetChars,
  dropAccountCache,
  dropAllCaches,
  flushCache,
  loadCacheRecord,
  updateCache,
} from "./cache-store";
export { trimCacheRecord } from "./cache-trim";
export { resolveComposeSignature } from "./compose-signature";
export type { ComposeSignatureOptions } from "./compose-signature";
export { bumpSignatureGeneration, signatureGeneration } from "./signature-generation";
export type * from "./mail-types";

export { errorText, localizeError } from "./error-text";
export type { LocalizeErrorOptions } from "./error-text";
export { abortPendingRequests } from "./read-cancellation";
export { apiBaseUrl, apiRequest, authHeaders } from "./request-core";
export type { ApiRequestOptions, HeaderMap } from "./request-core";
export { cancelledError, isCancelledError, sessionExpiredError } from "./request-errors";
export { formHasFile, formToObject } from "./form-data";
export { sendErrorText, sendMessage } from "./send-message";

export { isTwoFactorChallenge, postJson, readJsonBody, signIn, verifyTwoFactor } from "./sign-in";
export type { SessionAnswer, SignInAnswer, TwoFactorChallenge } from "./sign-in";
export { signOut, signOutAll } from "./sign-out";
export { handleSessionExpired } from "./session-loss";
export { registerDesktopHooks } from "./desktop-hooks";
export type { DesktopHooks } from "./desktop-hooks";
export { rootSession } from "./root-session";
export { SignInScreen } from "./SignInScreen";
