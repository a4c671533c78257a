// The outcome of a send whose composer was closed before the service answered, or that the service
// confirmed only after the composer had stopped waiting. Nothing on screen waits for it any more,
// so it is kept here until the notice above that account's mail pane is dismissed.
import { createStateStore, type StateStore } from "../../base";

export interface LateSend {
  sent: boolean;
  /** Why it failed, in the user's language; empty when it was sent. */
  error: string;
  /** The mailbox that wrote it: the notice stays with that mailbox, not the one shown. */
  email: string;
}

export const lateSends: StateStore<{ outcome: LateSend | null }> = createStateStore<{ outcome: LateSend | null }>({
  outcome: null,
});

export const reportLateSend = (outcome: LateSend): void => lateSends.set({ outcome: { ...outcome } });

export const dismissLateSend = (): void => lateSends.set({ outcome: null });
