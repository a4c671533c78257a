// A page or card keeps its state in a state store: its operations change it, its component reads it.
import { useState } from "react";
import type { StateStore } from "./state-store";
import { useStore } from "./store";

type StateOf<Ops> = Ops extends { store: StateStore<infer T> } ? T : never;

/** Builds the operations once per mount and renders the state of their store. */
export function usePage<Ops extends { store: StateStore<StateOf<Ops>> }>(build: () => Ops): [StateOf<Ops>, Ops] {
  const [ops] = useState(build);
  return [useStore(ops.store), ops];
}
