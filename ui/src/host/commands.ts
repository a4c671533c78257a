import type { HostEventName } from "./host-events";
import { shell, type CommandArgs } from "./shell";

/** A refused or failed host command; `message` is the shell's error text. */
export class HostCommandError extends Error {
  readonly command: string;

  constructor(command: string, message: string) {
    super(message);
    this.name = "HostCommandError";
    this.command = command;
  }
}

const textOf = (reason: unknown): string =>
  typeof reason === "string" ? reason : reason instanceof Error ? reason.message : String(reason);

/**
 * Runs a shell service command ("window.close") or a native command ("watcher_configure").
 * The shell rejects with a bare string; callers get an Error carrying that text.
 */
export async function invoke<T = unknown>(name: string, args: CommandArgs = {}): Promise<T> {
  try {
    return (await shell().invoke(name, args)) as T;
  } catch (reason) {
    throw new HostCommandError(name, textOf(reason));
  }
}

/** Subscribes to one of the host's events; resolves with the unlisten function. */
export function listen<T = unknown>(event: HostEventName, handler: (payload: T) => void): Promise<() => void> {
  try {
    return shell().listen(event, (payload) => handler(payload as T));
  } catch (reason) {
    return Promise.reject(reason);
  }
}
