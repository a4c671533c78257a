// The blocked senders page: the list and lifting a block.
import { translate } from "../../i18n";
import { localizeError } from "../../service";
import { createStateStore } from "../../base";
import type { SettingsApi } from "../settings-api";
import { messageOf, warningOf } from "../service-warning";

export interface BlockedSender {
  id: number | string;
  email: string;
  createdAt: string;
}

export interface BlockedState {
  list: BlockedSender[];
  error: string;
}

type BlockedApi = Pick<SettingsApi, "getBlockedSenders" | "unblockSender">;

export function createBlockedOps(api: BlockedApi) {
  const state = createStateStore<BlockedState>({ list: [], error: "" });
  const { get, set } = state;
  return {
    state,
    load() {
      api.getBlockedSenders().then(
        (answer) => set({ list: Array.isArray(answer) ? (answer as BlockedSender[]) : [] }),
        () => undefined,
      );
    },
    async unblock(email: string) {
      set({ error: "" });
      try {
        const answer = await api.unblockSender(email);
        set({ list: get().list.filter((entry) => entry.email !== email) });
        const warning = warningOf(answer);
        if (warning) set({ error: localizeError(warning) });
      } catch (failure) {
        set({ error: localizeError(messageOf(failure), translate("Could not unblock sender"), { fallbackTranslated: true }) });
      }
    },
  };
}
