// A settings page's state as a kit store: its operations change it, its component reads it.
import { useState } from "react";
import { createStore, useStore, type Store } from "../kit/store";

export interface PageState<T> {
  store: Store<T>;
  get(): T;
  set(patch: Partial<T>): void;
}

export function createPageState<T extends object>(initial: T): PageState<T> {
  let state = initial;
  const store = createStore(() => state);
  return {
    store,
    get: () => state,
    set: (patch) => store.update(() => (state = { ...state, ...patch })),
  };
}

type StateOf<Ops> = Ops extends { state: PageState<infer T> } ? T : never;

/** Builds the page's operations once per mount and renders its state. */
export function usePage<Ops extends { state: PageState<StateOf<Ops>> }>(build: () => Ops): [StateOf<Ops>, Ops] {
  const [ops] = useState(build);
  return [useStore(ops.state.store), ops];
}
