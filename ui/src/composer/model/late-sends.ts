// The outcome of a send whose composer was closed before the service answered. Nothing on screen
// waits for it any more, so it is kept here until the notice above the mail pane is dismissed.
import { createStore, type Store } from "../../kit/store";

export interface LateSend {
  sent: boolean;
  /** Why it failed, in the user's language; empty when it was sent. */
  error: string;
}

let current: LateSend | null = null;

export const lateSends: Store<LateSend | null> = createStore(() => current);

export function reportLateSend(outcome: LateSend): void {
  lateSends.update(() => {
    current = { ...outcome };
  });
}

export function dismissLateSend(): void {
  lateSends.update(() => {
    current = null;
  });
}
