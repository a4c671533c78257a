import { invoke } from "./commands";

/** A release newer than the running program, as the shell's updater reports it. */
export interface AvailableUpdate {
  version: string;
  currentVersion: string;
  body?: string | null;
  date?: string | null;
  /** False when this copy's folder cannot be written: whoever installed it must update it. */
  installable: boolean;
}

/** Asks the shell's updater for a newer signed release; null when the program is up to date. */
export async function checkUpdate(): Promise<AvailableUpdate | null> {
  return (await invoke<AvailableUpdate | null>("updater.check")) ?? null;
}

/** Downloads the release, verifies its signature and installs it; a restart follows separately. */
export function downloadAndInstallUpdate(update: AvailableUpdate): Promise<void> {
  return invoke("updater.download_and_install", { version: update.version });
}

/** Restarts the whole program (after an installed update). */
export function restartProcess(): Promise<void> {
  return invoke("process.restart");
}
