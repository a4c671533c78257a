// A change the user waits for ("Saving…", "Verifying…", "Sending…") must end on screen even when
// the service never answers. The request itself is not cancelled: a change may still land, so
// nothing is retried without the user.
import { translate } from "../i18n";

export const stallBoundMs = 60_000;

export type Scheduler = (run: () => void, ms: number) => unknown;

const browserScheduler: Scheduler = (run, ms) => window.setTimeout(run, ms);

/** The failure of a change the service did not answer in time; its message is the text to show. */
export class StallError extends Error {}

/** Settles as the work does, or fails with a text saying the service did not answer in time. */
export function withinStallBound<T>(
  work: Promise<T>,
  ms = stallBoundMs,
  later: Scheduler = browserScheduler,
): Promise<T> {
  return new Promise<T>((resolve, reject) => {
    let settled = false;
    later(() => {
      if (settled) return;
      settled = true;
      reject(new StallError(translate("The service did not answer in time. Please try again.")));
    }, ms);
    work.then(
      (value) => {
        if (settled) return;
        settled = true;
        resolve(value);
      },
      (error: unknown) => {
        if (settled) return;
        settled = true;
        reject(error);
      },
    );
  });
}
