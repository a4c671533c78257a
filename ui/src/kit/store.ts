// The store primitive every store of the subsystems is built on. It is defined in i18n/, the lowest
// floor that needs it (the language store), and offered here to the floors above the kit.
export { createStore, useStore } from "../i18n";
export type { Store } from "../i18n";
