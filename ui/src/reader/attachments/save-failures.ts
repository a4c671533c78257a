// Attachments that could not be saved, for the reader to tell the user: those whose bytes never
// arrived from the service, and those the host could not write (it says so by a host event,
// whenever the download ends, which may be after the user moved on to another message).
import { hostEvents, listen } from "../../host";
import { createStateStore, type StateStore } from "../../base";

export interface SaveFailure {
  /** The name the file was to be saved under. */
  name: string;
  /** Why, as the host or the request told it; may be empty. */
  reason: string;
}

export interface SaveFailures {
  store: StateStore<{ failures: readonly SaveFailure[] }>;
  report(failure: SaveFailure): void;
  dismiss(): void;
}

export function createSaveFailures(): SaveFailures {
  const store = createStateStore<{ failures: readonly SaveFailure[] }>({ failures: [] });
  return {
    store,
    report: (failure) => store.set(({ failures }) => ({ failures: [...failures, failure] })),
    dismiss: () => store.set(({ failures }) => (failures.length ? { failures: [] } : {})),
  };
}

/** The window's one list, which the reader shows. */
export const saveFailures = createSaveFailures();

/** Hears the host's failed saves into `target`; answers the function that stops listening. */
export function listenForFailedSaves(target: SaveFailures = saveFailures): Promise<() => void> {
  return listen<{ name?: unknown; message?: unknown }>(hostEvents.downloadFailed, (payload) => {
    const name = typeof payload?.name === "string" ? payload.name : "";
    const reason = typeof payload?.message === "string" ? payload.message : "";
    target.report({ name, reason });
  });
}
