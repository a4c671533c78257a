// The updates card's state and its two actions.
import { errorText } from "../service";
import { createStateStore } from "../base";
import type { AvailableUpdate } from "../host";
import { checkForUpdate, installUpdate, type UpdateCheckResult, type UpdaterHost } from "./updater-ops";
import { folderNotWritableRefusal, installFailedFallback } from "./update-texts";

export interface UpdatesCardState {
  busy: boolean;
  /** The last check's or install's outcome; null before the first check. */
  result: UpdateCheckResult | null;
  /** The release the last check found and this copy can install, which the card offers. */
  update: AvailableUpdate | null;
}

export function createUpdatesCardOps(updater: UpdaterHost) {
  const state = createStateStore<UpdatesCardState>({ busy: false, result: null, update: null });

  async function check(): Promise<void> {
    state.set({ busy: true, result: null, update: null });
    const result = await checkForUpdate(updater);
    const installable = result.status === "available" && result.update.installable;
    state.set({ busy: false, result, update: installable ? result.update : null });
  }

  async function install(): Promise<void> {
    const { update } = state.get();
    if (!update) return;
    state.set({ busy: true });
    try {
      await installUpdate(update, updater);
      // The program restarts now; the card stays busy until it is gone.
    } catch (failure) {
      const message = errorText(failure, installFailedFallback);
      // A folder that became read-only since the check: trying again cannot help, so the install goes.
      const refusedForGood = failure instanceof Error && failure.message === folderNotWritableRefusal;
      state.set({ busy: false, result: { status: "error", message }, update: refusedForGood ? null : update });
    }
  }

  return { state, check, install };
}
