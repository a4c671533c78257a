// The road by which whatever hands the user over (a reload into another account, a lost session, the
// update's restart) first has the work the user has open in the page kept: a message being written
// is put aside at once, and saved as a draft where its session still stands.
import { sessionEndingEvent } from "./page-events";

/** Why the page is about to go away: a session that ended cannot save anything to the service. */
export type HandOverReason = "session-ended" | "leaving";

export interface OpenWorkRequest {
  reason: HandOverReason;
  /** A keeper that needs the service hands in its request; the hand-over waits for it (bounded). */
  waitUntil(work: Promise<unknown>): void;
}

/** How long a hand-over waits for open work to reach the service before it goes ahead anyway. */
export const keepBoundMs = 5_000;

interface BoundTimers {
  setTimeout(run: () => void, ms: number): unknown;
  clearTimeout(handle: unknown): void;
}

const windowTimers: BoundTimers = {
  setTimeout: (run, ms) => window.setTimeout(run, ms),
  clearTimeout: (handle) => window.clearTimeout(handle as number),
};

/**
 * Asks every keeper to keep the user's open work and resolves once each has (or the bound passed).
 * The local put-aside happens before this returns its promise, so a caller that cannot wait (a
 * page that is already going) loses nothing that was typed.
 */
export function keepOpenWork(reason: HandOverReason, timers: BoundTimers = windowTimers): Promise<void> {
  const pending: Promise<unknown>[] = [];
  const request: OpenWorkRequest = { reason, waitUntil: (work) => void pending.push(work.catch(() => undefined)) };
  window.dispatchEvent(new CustomEvent<OpenWorkRequest>(sessionEndingEvent, { detail: request }));
  if (pending.length === 0) return Promise.resolve();
  return new Promise<void>((resolve) => {
    const bound = timers.setTimeout(resolve, keepBoundMs);
    void Promise.all(pending).then(() => {
      timers.clearTimeout(bound);
      resolve();
    });
  });
}

/** The request a keeper received; an event without one (an older dispatcher) means a session ended. */
export function openWorkRequest(event: Event): OpenWorkRequest {
  const detail = (event as CustomEvent<OpenWorkRequest | null>).detail;
  return detail && typeof detail.waitUntil === "function"
    ? detail
    : { reason: "session-ended", waitUntil: () => undefined };
}
