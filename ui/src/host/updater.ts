import { HostCommandError, invoke, listen } from "./commands";
import { hostEvents } from "./host-events";

/** A release newer than the running program, as the shell's updater reports it. */
export interface AvailableUpdate {
  version: string;
  currentVersion: string;
  /** The release notes, only when signed for this release; the shell has cleaned and capped them. */
  body?: string | null;
  date?: string | null;
  /** False when this copy's folder cannot be written: whoever installed it must update it. */
  installable: boolean;
}

/** Why the shell's updater failed: a code the page words, and the few values the wording names. */
export interface UpdaterFailure {
  code: string;
  values: Record<string, string>;
}

/** A check or an install the shell's updater refused with one of its codes. */
export class UpdaterError extends HostCommandError {
  readonly failure: UpdaterFailure;

  constructor(command: string, failure: UpdaterFailure) {
    super(command, failure.code);
    this.name = "UpdaterError";
    this.failure = failure;
  }
}

/** The download of an install so far, in bytes; `total` null when the server named no length. */
export interface UpdateProgress {
  received: number;
  total: number | null;
}

// The updater answers a failure as the JSON text {"code": ..., name: value, ...}; any other refusal
// (a command this platform lacks, a malformed argument) stays the shell's text.
function failureOf(message: string): UpdaterFailure | null {
  let parsed: unknown;
  try {
    parsed = JSON.parse(message);
  } catch {
    return null;
  }
  if (typeof parsed !== "object" || parsed === null || Array.isArray(parsed)) return null;
  const { code, ...rest } = parsed as Record<string, unknown>;
  if (typeof code !== "string") return null;
  const values: Record<string, string> = {};
  for (const [name, value] of Object.entries(rest)) if (typeof value === "string") values[name] = value;
  return { code, values };
}

async function invokeUpdater<T>(name: string, args?: Record<string, unknown>): Promise<T> {
  try {
    return await invoke<T>(name, args);
  } catch (error) {
    const failure = error instanceof HostCommandError ? failureOf(error.message) : null;
    throw failure ? new UpdaterError(name, failure) : error;
  }
}

/** Asks the shell's updater for a newer signed release; null when the program is up to date. */
export async function checkUpdate(): Promise<AvailableUpdate | null> {
  return (await invokeUpdater<AvailableUpdate | null>("updater.check")) ?? null;
}

/** Downloads the release, verifies its signature and installs it; a restart follows separately. */
export function downloadAndInstallUpdate(update: AvailableUpdate): Promise<void> {
  return invokeUpdater("updater.download_and_install", { version: update.version });
}

/** Ends the install in progress; it then fails with the code "download-cancelled". */
export function cancelUpdate(): Promise<void> {
  return invoke("updater.cancel");
}

const isProgress = (payload: unknown): payload is UpdateProgress => {
  if (typeof payload !== "object" || payload === null) return false;
  const { received, total } = payload as Record<string, unknown>;
  return typeof received === "number" && (total === null || typeof total === "number");
};

/** Hears of an install's download as it goes; resolves with the unlisten function. */
export function listenUpdateProgress(handler: (progress: UpdateProgress) => void): Promise<() => void> {
  return listen<unknown>(hostEvents.updateProgress, (payload) => {
    if (isProgress(payload)) handler({ received: payload.received, total: payload.total });
  });
}

/** Restarts the whole program (after an installed update). */
export function restartProcess(): Promise<void> {
  return invoke("process.restart");
}
