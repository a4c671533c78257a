// The texts the prompt and the updates card show, from the check's result.
import { translate } from "../i18n";
import { errorText } from "../service";
import { UpdaterError, type AvailableUpdate, type UpdateProgress, type UpdaterFailure } from "../host";
import type { UpdateCheckResult } from "./updater-ops";

export const installFailedFallback = "Could not install the update. Try again from Settings → Advanced.";

/** The shell's refusal to install into a folder this copy cannot write; the dictionaries translate it. */
export const folderNotWritableRefusal =
  "This copy of Orvanta Mail is in a folder you cannot change. Update it through your system's package manager, or ask your administrator.";

// What each of the shell updater's failure codes says; the values it names come with the code. An
// unknown code reads as the fallback the caller gives.
const failureTexts: Record<string, string> = {
  "server-unreachable": "Cannot reach the update server.",
  "manifest-http": "The update server answered with HTTP {status}.",
  "manifest-invalid": "The update server's list of releases cannot be read.",
  "no-package": "Version {version} has no package for this computer.",
  "check-again": "Check for updates again before installing.",
  "install-running": "An update is already being installed.",
  "folder-not-writable": folderNotWritableRefusal,
  "package-url-refused": "The update package is not on the update server.",
  "download-http": "The update server answered the download with HTTP {status}.",
  "download-interrupted": "The download of the update was interrupted.",
  "download-stalled": "The download of the update stalled: nothing arrived for 30 seconds.",
  "download-cancelled": "The download of the update was cancelled.",
  "package-too-large": "The update package is larger than an update of this app can be.",
  "signature-invalid": "The update's signature does not verify, so it was not installed.",
  "version-mismatch": "The downloaded app is not version {version}, so it was not installed.",
  "install-failed": "The update could not be put in place.",
};

/** The text of a failure the shell's updater answered with a code. */
export function updaterFailureText(failure: UpdaterFailure, fallback = "Something went wrong"): string {
  const text = Object.hasOwn(failureTexts, failure.code) ? failureTexts[failure.code] : undefined;
  return text ? translate(text, failure.values) : translate(fallback);
}

/** Any failure of a check or an install: the updater's code when it sent one, else `errorText`. */
export const updateFailureText = (failure: unknown, fallback?: string): string =>
  failure instanceof UpdaterError ? updaterFailureText(failure.failure, fallback) : errorText(failure, fallback);

/** The status line while the package downloads. */
export function progressText({ received, total }: UpdateProgress): string {
  if (total && total > 0) {
    return translate("Downloading the update: {percent}%", {
      percent: String(Math.min(100, Math.floor((received * 100) / total))),
    });
  }
  return translate("Downloading the update: {megabytes} MB", { megabytes: (received / 1_000_000).toFixed(1) });
}

/** Release notes of only white space count as none. */
export const releaseNotes = (update: AvailableUpdate): string => (update.body ?? "").trim();

/** The question the prompt asks before installing. */
export function promptText(update: AvailableUpdate): string {
  const notes = releaseNotes(update);
  const params = { version: update.version, notes };
  return notes
    ? translate(
        "Orvanta Mail {version} is available.\n\n{notes}\n\nDownload and install now? The app will restart.",
        params,
      )
    : translate("Orvanta Mail {version} is available.\n\nDownload and install now? The app will restart.", params);
}

export type StatusTone = "none" | "success" | "error";

/** The card's status line and how it is marked; `result` null before the first check. */
export function statusLine(
  result: UpdateCheckResult | null,
  runningVersion: string,
): { text: string; tone: StatusTone } {
  if (!result) return { text: translate("Current version {version}.", { version: runningVersion }), tone: "none" };
  if (result.status === "up-to-date") {
    return {
      text: translate("You're on the latest version ({version}).", { version: runningVersion }),
      tone: "success",
    };
  }
  if (result.status === "available") {
    const version = result.update.version;
    if (!result.update.installable) {
      const text = translate(
        "Version {version} is available. This copy is in a folder you cannot change: update it through your system's package manager, or ask your administrator.",
        { version },
      );
      return { text, tone: "none" };
    }
    const notes = releaseNotes(result.update);
    const text = notes
      ? translate("Version {version} is available: {notes}", { version, notes })
      : translate("Version {version} is available.", { version });
    return { text, tone: "success" };
  }
  return { text: result.failure ? updaterFailureText(result.failure) : errorText(result.message), tone: "error" };
}
