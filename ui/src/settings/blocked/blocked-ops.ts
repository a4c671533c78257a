// The blocked senders page: the list and lifting a block.
import { errorText, localizeError, type BlockedSender } from "../../service";
import { createStateStore } from "../../base";
import type { LoadStatus } from "../page-load";
import { logFailure, type SettingsApi } from "../settings-api";
import { warningOf } from "../service-warning";

export interface BlockedState {
  load: LoadStatus;
  list: BlockedSender[];
  error: string;
}

type BlockedApi = Pick<SettingsApi, "getBlockedSenders" | "unblockSender">;

export function createBlockedOps(api: BlockedApi) {
  const store = createStateStore<BlockedState>({ load: "loading", list: [], error: "" });
  const { get, set } = store;
  return {
    store,
    load() {
      set({ load: "loading" });
      api.getBlockedSenders().then(
        (answer) => set({ load: "loaded", list: Array.isArray(answer) ? (answer as BlockedSender[]) : [] }),
        (error) => {
          logFailure("Could not load the blocked senders", error);
          set({ load: "failed" });
        },
      );
    },
    async unblock(email: string) {
      if (get().load !== "loaded") return;
      set({ error: "" });
      try {
        const answer = await api.unblockSender(email);
        set({ list: get().list.filter((entry) => entry.email !== email) });
        const warning = warningOf(answer);
        if (warning) set({ error: localizeError(warning) });
      } catch (failure) {
        set({ error: errorText(failure, "Could not unblock sender") });
      }
    },
  };
}

/** The day of a block in the system's own date format (no locale given), whatever the interface language. */
export function blockedDay(createdAt: string): string {
  const date = new Date(createdAt);
  return Number.isNaN(date.getTime()) ? createdAt : date.toLocaleDateString(undefined, { dateStyle: "short" });
}
