// The one shared abort controller of read requests: replacing it cancels every read still pending
// at once (account switch, lost session); the reads started afterwards carry the new one.

let readAbortController = new AbortController();

/** The signal a GET carries when its caller brings none. */
export const currentReadSignal = (): AbortSignal => readAbortController.signal;

export function abortPendingRequests(): void {
  const previous = readAbortController;
  readAbortController = new AbortController();
  previous.abort();
}
