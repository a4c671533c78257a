/**
 * Turns an asynchronous registration (a host listener whose unlisten function arrives later) into a
 * synchronous clean-up. Disposing before the registration completes unregisters it the moment it
 * arrives, so an effect that was cleaned up early neither leaks the listener nor keeps reacting.
 * A registration that fails leaves nothing to undo.
 */
export function pendingDisposer(pending: Promise<() => void>): () => void {
  let disposed = false;
  let unlisten: (() => void) | undefined;
  pending.then(
    (arrived) => {
      if (disposed) callQuietly(arrived);
      else unlisten = arrived;
    },
    () => undefined,
  );
  return () => {
    if (disposed) return;
    disposed = true;
    if (unlisten) callQuietly(unlisten);
  };
}

function callQuietly(unlisten: () => void): void {
  try {
    unlisten();
  } catch {
    // Unregistering a listener the host already dropped is not an error for the page.
  }
}
