// Checking for and installing a signed release, through the shell's updater.
import * as host from "../host";
import type { AvailableUpdate } from "../host";
import { keepOpenWork } from "../page/open-work";

/** What the updater needs of the host; tests hand in their own. */
export type UpdaterHost = Pick<typeof host, "checkUpdate" | "downloadAndInstallUpdate" | "restartProcess">;

export type UpdateCheckResult =
  | { status: "available"; update: AvailableUpdate }
  | { status: "up-to-date" }
  | { status: "error"; message: string };

const messageOf = (failure: unknown): string => (failure instanceof Error ? failure.message : String(failure));

/** Asks the shell's updater whether a newer release exists. Never fails: a failure is a result. */
export async function checkForUpdate(updater: UpdaterHost = host): Promise<UpdateCheckResult> {
  try {
    const update = await updater.checkUpdate();
    return update ? { status: "available", update } : { status: "up-to-date" };
  } catch (failure) {
    return { status: "error", message: messageOf(failure) };
  }
}

/**
 * Downloads and installs the release (no progress is shown), then restarts the program once the
 * work open in the page (a message being written) has been kept: the restart ends the page.
 */
export async function installUpdate(update: AvailableUpdate, updater: UpdaterHost = host): Promise<void> {
  await updater.downloadAndInstallUpdate(update);
  await keepOpenWork("leaving");
  await updater.restartProcess();
}
