// The one store primitive of the interface. A store reads its snapshot from its source (the
// document's `lang` attribute, storage, or state held by its module) and tells its listeners when an
// action leaves a different snapshot behind. Snapshots are compared with `Object.is`, so a store of
// objects hands out the same object for the same state. Stores over state their module holds are
// built on the state wrapper beside it (state-store.ts); stores over an outside source use it directly.
import { useSyncExternalStore } from "react";

export interface Store<T> {
  /** The current snapshot, read from the source; the same value while nothing changed. */
  getSnapshot(): T;
  /** Adds a listener (once, however often it is added); returns the function that removes it. */
  subscribe(listener: () => void): () => void;
  /** Runs an action; the listeners, in the order they were added, hear of it if the snapshot changed. */
  update(action: () => void): void;
}

export function createStore<T>(read: () => T): Store<T> {
  const listeners = new Set<() => void>();
  return {
    getSnapshot: read,
    subscribe(listener) {
      listeners.add(listener);
      return () => {
        listeners.delete(listener);
      };
    },
    update(action) {
      const before = read();
      try {
        action();
      } finally {
        // Even after a failing action: whatever it changed before failing is on screen.
        if (!Object.is(before, read())) for (const listener of [...listeners]) listener();
      }
    },
  };
}

/** What a component needs of a store to follow it. */
export type ReadableStore<T> = Pick<Store<T>, "getSnapshot" | "subscribe">;

/** The store's snapshot, or a part of it, in a component that re-renders when that changes. */
export function useStore<T>(store: ReadableStore<T>): T;
export function useStore<T, S>(store: ReadableStore<T>, select: (snapshot: T) => S): S;
export function useStore<T, S>(store: ReadableStore<T>, select?: (snapshot: T) => S): T | S {
  const snapshot = () => (select ? select(store.getSnapshot()) : store.getSnapshot());
  return useSyncExternalStore(store.subscribe, snapshot, snapshot);
}
