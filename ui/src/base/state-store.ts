// State a module holds, as a store: `get` reads it as it is now, `set` merges a patch into it, and
// components follow it with `useStore`. A patch whose every field is already the same (`Object.is`)
// leaves the state object as it was and tells no listener, so a render never repeats for nothing.
import { createStore, type ReadableStore } from "./store";

/** Fields to change; a function receives the state as it is at that moment. */
export type StatePatch<T> = Partial<T> | ((state: T) => Partial<T>);

export interface StateStore<T extends object> extends ReadableStore<T> {
  /** The state as it is now, never as a render saw it. */
  get(): T;
  set(patch: StatePatch<T>): void;
}

export function createStateStore<T extends object>(initial: T): StateStore<T> {
  let state = initial;
  const store = createStore(() => state);
  return {
    getSnapshot: store.getSnapshot,
    subscribe: store.subscribe,
    get: () => state,
    set(patch) {
      store.update(() => {
        const changes = typeof patch === "function" ? patch(state) : patch;
        const changed = (Object.keys(changes) as (keyof T)[]).some((key) => !Object.is(changes[key], state[key]));
        if (changed) state = { ...state, ...changes };
      });
    },
  };
}
