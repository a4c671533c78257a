// What the service layer asks of the desktop integration (the watcher and the unread badge), declared
// once: the desktop subsystem registers its functions at start-up, and the root's own needs of it are
// taken from here. Until something is registered every call does nothing. Calls are never waited
// for, and their failures never reach the service layer's callers.

export interface DesktopIntegration {
  /** Sends the watcher its whole configuration again. */
  configureWatcher(): unknown;
  /** Sets an account's unread count from a folder tree the service just sent for it. */
  setAccountUnreadFromFolders(accountId: string, folders: readonly unknown[]): unknown;
  clearAccountUnread(accountId: string): unknown;
  clearAllUnread(): unknown;
  /** Fills missing counts from the caches and drops those of accounts no longer signed in. */
  refreshBadgesFromCaches(): unknown;
}

let registered: Partial<DesktopIntegration> = {};

/** Installs the desktop integration's functions; returns a function that removes them again. */
export function registerDesktopHooks(hooks: Partial<DesktopIntegration>): () => void {
  registered = { ...registered, ...hooks };
  return () => {
    for (const name of Object.keys(hooks) as (keyof DesktopIntegration)[]) {
      if (registered[name] === hooks[name]) delete registered[name];
    }
  };
}

const ignore = (): undefined => undefined;

/** Calls one hook, if registered, without waiting and without letting it fail the caller. */
export function callDesktopHook<Name extends keyof DesktopIntegration>(
  name: Name,
  ...args: Parameters<DesktopIntegration[Name]>
): void {
  const hook = registered[name] as ((...hookArgs: Parameters<DesktopIntegration[Name]>) => unknown) | undefined;
  if (!hook) return;
  try {
    const result = hook(...args);
    if (result instanceof Promise) result.catch(ignore);
  } catch {
    // Background work: a failing badge or watcher update must not stop a sign-out or a read.
  }
}
