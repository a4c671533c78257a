// What every operation of the mail view works on: the latest state, the runtime, the outside.
import type { StatePatch } from "../../base";
import type { MailboxDeps } from "./deps";
import type { MailboxRuntime, MailboxState } from "./types";

export interface MailboxContext {
  readonly deps: MailboxDeps;
  readonly rt: MailboxRuntime;
  /** The state as it is now, never as a render saw it. */
  get(): MailboxState;
  set(patch: StatePatch<MailboxState>): void;
}

/** Cancelled reads are dropped silently: everything else is logged under the operation's text. */
export function logFailure(ctx: MailboxContext, text: string, error: unknown): void {
  if (isCancellation(error)) return;
  ctx.deps.log.error(text, error);
}

export function isCancellation(error: unknown): boolean {
  return typeof error === "object" && error !== null && (error as { name?: unknown }).name === "AbortError";
}

/** Resolves after a zero-delay timer, so an optimistic change is painted before its request. */
export function yieldToPaint(ctx: MailboxContext): Promise<void> {
  return new Promise((resolve) => ctx.deps.clock.setTimeout(resolve, 0));
}

export const delay = (ctx: MailboxContext, ms: number): Promise<void> =>
  ms > 0 ? new Promise((resolve) => ctx.deps.clock.setTimeout(resolve, ms)) : Promise.resolve();
