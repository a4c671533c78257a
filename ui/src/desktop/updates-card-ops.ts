// The updates card's state and its two actions.
import { errorText } from "../service";
import { createStateStore } from "../base";
import type { AvailableUpdate } from "../host";
import { checkForUpdate, installUpdate, type UpdateCheckResult, type UpdaterHost } from "./updater-ops";
import { installFailedFallback } from "./update-texts";

export interface UpdatesCardState {
  busy: boolean;
  /** The last check's or install's outcome; null before the first check. */
  result: UpdateCheckResult | null;
  /** The release the last check found, which the card offers to install. */
  update: AvailableUpdate | null;
}

export function createUpdatesCardOps(updater: UpdaterHost) {
  const state = createStateStore<UpdatesCardState>({ busy: false, result: null, update: null });

  async function check(): Promise<void> {
    state.set({ busy: true, result: null, update: null });
    const result = await checkForUpdate(updater);
    state.set({ busy: false, result, update: result.status === "available" ? result.update : null });
  }

  async function install(): Promise<void> {
    const { update } = state.get();
    if (!update) return;
    state.set({ busy: true });
    try {
      await installUpdate(update, updater);
      // The program restarts now; the card stays busy until it is gone.
    } catch (failure) {
      state.set({ busy: false, result: { status: "error", message: errorText(failure, installFailedFallback) } });
    }
  }

  return { state, check, install };
}
