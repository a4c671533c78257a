// One notifier of address changes for the whole page, installed once at start-up: the history's
// push and replace are wrapped a single time and never unwrapped, so mounting and unmounting the
// desktop cards can never leave a dead wrapper installed or restore the wrong operation.
type Listener = () => void;

const listeners = new Set<Listener>();
let installed = false;

function notify(): void {
  for (const listener of [...listeners]) listener();
}

export function installLocationChanges(history: History = window.history): void {
  if (installed) return;
  installed = true;
  for (const name of ["pushState", "replaceState"] as const) {
    const own = history[name].bind(history);
    history[name] = (...args: Parameters<History["pushState"]>) => {
      own(...args);
      queueMicrotask(notify);
    };
  }
  window.addEventListener("popstate", notify);
}

/** Calls `listener` after every change of the address; returns the unsubscribe function. */
export function onLocationChange(listener: Listener): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}
