import { translate } from "../../i18n";

/** The failure of a request that got no complete answer in time; it reads like a transport failure. */
export class TimeBoundError extends Error {
  constructor(milliseconds: number) {
    super(translate("No answer from the mail server within {seconds} s", { seconds: Math.round(milliseconds / 1000) }));
    this.name = "TimeBoundError";
  }
}

/**
 * Runs a request with a signal that aborts it after `milliseconds`, so a service that accepts the
 * connection and never answers cannot hold the interface; the caller's own signal aborts it too.
 * The shell's fetch rejects with the signal's reason: the `TimeBoundError`, or the caller's reason.
 */
export async function withTimeBound<T>(
  milliseconds: number,
  callerSignal: AbortSignal | undefined,
  run: (signal: AbortSignal) => Promise<T>,
): Promise<T> {
  const controller = new AbortController();
  const timer = setTimeout(() => controller.abort(new TimeBoundError(milliseconds)), milliseconds);
  const passOn = () => controller.abort(callerSignal?.reason);
  if (callerSignal?.aborted) passOn();
  callerSignal?.addEventListener("abort", passOn, { once: true });
  try {
    return await run(controller.signal);
  } finally {
    clearTimeout(timer);
    callerSignal?.removeEventListener("abort", passOn);
  }
}
