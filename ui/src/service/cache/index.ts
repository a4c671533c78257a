// The mailbox cache of every signed-in account, in memory and written back to local storage.
export { cacheBody, cacheFolders, cacheLabels, cacheList } from "./cache-mail";
export { cachePreferences, cacheQuota, cacheSignatures, cacheUser } from "./cache-profile";
export { flushCache } from "./cache-store";
