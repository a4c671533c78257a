// A settings page keeps its state in a state store: its operations change it, its component reads it.
import { useState } from "react";
import { useStore, type StateStore } from "../base";

type StateOf<Ops> = Ops extends { state: StateStore<infer T> } ? T : never;

/** Builds the page's operations once per mount and renders its state. */
export function usePage<Ops extends { state: StateStore<StateOf<Ops>> }>(build: () => Ops): [StateOf<Ops>, Ops] {
  const [ops] = useState(build);
  return [useStore(ops.state), ops];
}
