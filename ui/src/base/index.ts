export { createStore, useStore } from "./store";
export type { ReadableStore, Store } from "./store";
export { createStateStore } from "./state-store";
export type { StatePatch, StateStore } from "./state-store";
export { usePage } from "./use-page";
export { readCookie, readStored, writePreferenceCookie, writeStored } from "./stored-preference";
