// Page-level navigation of the root, in one place so tests can observe it.

/** Loads a path as a new page: the interface starts over (used after adding an account). */
export function loadPage(path: string): void {
  window.location.assign(path);
}

/** Rewrites the address without a reload or a new history entry. */
export function replacePath(path: string): void {
  window.history.replaceState(window.history.state, "", path);
}
