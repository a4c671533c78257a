// Clearing the mail cache: the service drops its copy, then the interface starts afresh after a
// moment in which the card says so.
import { createStateStore } from "../../base";
import { translate } from "../../i18n";
import { logFailure, type SettingsApi } from "../settings-api";

export interface CacheState {
  clearing: boolean;
  /** Texts translated when they were set. */
  success: string;
  error: string;
}

const reloadAfterMs = 600;

export function createCacheOps(api: Pick<SettingsApi, "clearCache">, reload: () => void) {
  const store = createStateStore<CacheState>({ clearing: false, success: "", error: "" });
  const { set } = store;
  return {
    store,
    async clear() {
      set({ clearing: true, success: "", error: "" });
      try {
        await api.clearCache();
        // Still clearing until the interface is gone: the button keeps reading "Clearing…".
        set({ success: translate("Cache cleared. Reloading mail…") });
        window.setTimeout(reload, reloadAfterMs);
      } catch (failure) {
        logFailure("Could not clear the cache", failure);
        set({ clearing: false, error: translate("Could not clear cache. Try again.") });
      }
    },
  };
}
