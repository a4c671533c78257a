// The updates card's state and its actions.
import { createStateStore } from "../base";
import { UpdaterError, type AvailableUpdate, type UpdateProgress } from "../host";
import { checkForUpdate, installUpdate, type UpdateCheckResult, type UpdaterHost } from "./updater-ops";
import { installFailedFallback, updateFailureText } from "./update-texts";

export interface UpdatesCardState {
  busy: boolean;
  /** The last check's or install's outcome; null before the first check. */
  result: UpdateCheckResult | null;
  /** The release the last check found and this copy can install, which the card offers. */
  update: AvailableUpdate | null;
  /** The install's download so far; null until its first report. */
  progress: UpdateProgress | null;
}

export function createUpdatesCardOps(updater: UpdaterHost) {
  const store = createStateStore<UpdatesCardState>({ busy: false, result: null, update: null, progress: null });

  async function check(): Promise<void> {
    store.set({ busy: true, result: null, update: null });
    const result = await checkForUpdate(updater);
    const installable = result.status === "available" && result.update.installable;
    store.set({ busy: false, result, update: installable ? result.update : null });
  }

  async function install(): Promise<void> {
    const { update } = store.get();
    if (!update) return;
    store.set({ busy: true, progress: null });
    // A failure to listen only costs the progress line; the install goes on.
    const unlisten = updater.listenUpdateProgress((progress) => store.set({ progress })).catch(() => () => undefined);
    try {
      await installUpdate(update, updater);
      // The program restarts now; the card stays busy until it is gone.
    } catch (failure) {
      const coded = failure instanceof UpdaterError ? failure.failure : undefined;
      const message = updateFailureText(failure, installFailedFallback);
      const result: UpdateCheckResult = coded
        ? { status: "error", message, failure: coded }
        : { status: "error", message };
      // A folder that became read-only since the check: trying again cannot help, so the install goes.
      const refusedForGood = coded?.code === "folder-not-writable";
      store.set({ busy: false, progress: null, result, update: refusedForGood ? null : update });
    } finally {
      (await unlisten)();
    }
  }

  /** Ends the download under way; the install then fails as cancelled and the card offers it again. */
  async function cancel(): Promise<void> {
    if (!store.get().busy || !store.get().update) return;
    await updater.cancelUpdate().catch(() => undefined);
  }

  return { store, check, install, cancel };
}
