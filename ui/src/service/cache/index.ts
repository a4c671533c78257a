// The mailbox cache of every signed-in account, in memory and in local storage.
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
