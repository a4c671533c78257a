// A list entry's deletion that waits for the user's confirmation: nothing is sent until confirmed,
// the dialog cannot be dismissed while the request runs, and a failure leaves it open for a retry.
import type { StateStore } from "../base";
import { logFailure } from "./settings-api";

export interface DeletionState<T> {
  confirming: T | null;
  deleting: boolean;
  error: string;
}

export function confirmedDeletion<T>(
  state: StateStore<DeletionState<T>>,
  remove: (entry: T) => Promise<void>,
  failureText: () => string,
) {
  const { get, set } = state;
  return {
    askDelete: (entry: T) => set({ confirming: entry }),
    cancelDelete() {
      if (!get().deleting) set({ confirming: null });
    },
    async confirmDelete() {
      const entry = get().confirming;
      if (entry === null) return;
      set({ error: "", deleting: true });
      try {
        await remove(entry);
        set({ confirming: null });
      } catch (error) {
        logFailure("Could not delete the entry", error);
        set({ error: failureText() });
      } finally {
        set({ deleting: false });
      }
    },
  };
}
