// The page interface the native shell injects into the main world of the top frame. This folder is
// the only code that reaches it; everything else imports the functions beside this file.

/** What the shell's `invoke` accepts: named JSON arguments, or a bytes payload. */
export type CommandArgs = unknown;

export interface OrvantaShell {
  /** Resolves with the command's JSON answer; rejects with the error text as a plain string. */
  invoke(name: string, args?: CommandArgs): Promise<unknown>;
  /** Events arrive in the order the host emitted them; the promise gives the unlisten function. */
  listen(event: string, handler: (payload: unknown) => void): Promise<() => void>;
}

declare global {
  interface Window {
    __orvantaShell?: OrvantaShell;
  }
}

export function hasShell(): boolean {
  return typeof window !== "undefined" && window.__orvantaShell !== undefined;
}

export function shell(): OrvantaShell {
  const found = typeof window === "undefined" ? undefined : window.__orvantaShell;
  if (!found) throw new Error("The native shell is not available");
  return found;
}
