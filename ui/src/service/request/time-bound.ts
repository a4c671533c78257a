/** The failure of a request that got no complete answer in time; it reads like a transport failure. */
export class TimeBoundError extends Error {
  constructor(milliseconds: number) {
    super(`No answer from the mail server within ${Math.round(milliseconds / 1000)} s`);
    this.name = "TimeBoundError";
  }
}

/**
 * Runs a request with a signal that aborts it after `milliseconds`, so a service that accepts the
 * connection and never answers cannot hold the interface. The shell's fetch rejects with the
 * signal's reason, the `TimeBoundError`.
 */
export async function withTimeBound<T>(milliseconds: number, run: (signal: AbortSignal) => Promise<T>): Promise<T> {
  const controller = new AbortController();
  const timer = setTimeout(() => controller.abort(new TimeBoundError(milliseconds)), milliseconds);
  try {
    return await run(controller.signal);
  } finally {
    clearTimeout(timer);
  }
}
