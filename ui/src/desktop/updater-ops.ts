// Checking for and installing a signed release, through the shell's updater.
import * as host from "../host";
import { UpdaterError, type AvailableUpdate, type UpdaterFailure } from "../host";
import { keepOpenWork } from "../page/open-work";

/** What the updater needs of the host; tests hand in their own. */
export type UpdaterHost = Pick<
  typeof host,
  "checkUpdate" | "downloadAndInstallUpdate" | "restartProcess" | "cancelUpdate" | "listenUpdateProgress"
>;

/** `failure`: the updater's code, which the status line words in the language current when shown. */
export type UpdateCheckResult =
  | { status: "available"; update: AvailableUpdate }
  | { status: "up-to-date" }
  | { status: "error"; message: string; failure?: UpdaterFailure };

const messageOf = (failure: unknown): string => (failure instanceof Error ? failure.message : String(failure));

/** Asks the shell's updater whether a newer release exists. Never fails: a failure is a result. */
export async function checkForUpdate(updater: UpdaterHost = host): Promise<UpdateCheckResult> {
  try {
    const update = await updater.checkUpdate();
    return update ? { status: "available", update } : { status: "up-to-date" };
  } catch (failure) {
    const message = messageOf(failure);
    return failure instanceof UpdaterError
      ? { status: "error", message, failure: failure.failure }
      : { status: "error", message };
  }
}

/**
 * Downloads and installs the release, then restarts the program once the work open in the page (a
 * message being written) has been kept: the restart ends the page.
 */
export async function installUpdate(update: AvailableUpdate, updater: UpdaterHost = host): Promise<void> {
  await updater.downloadAndInstallUpdate(update);
  await keepOpenWork("leaving");
  await updater.restartProcess();
}
