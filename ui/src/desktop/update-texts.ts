// The texts the prompt and the updates card show, from the check's result.
import { translate } from "../i18n";
import { errorText } from "../service";
import type { AvailableUpdate } from "../host";
import type { UpdateCheckResult } from "./updater-ops";

export const installFailedFallback = "Could not install the update. Try again from Settings → Advanced.";

/** The shell's refusal to install into a folder this copy cannot write; the dictionaries translate it. */
export const folderNotWritableRefusal =
  "This copy of Orvanta Mail is in a folder you cannot change. Update it through your system's package manager, or ask your administrator.";

/** Release notes of only white space count as none. */
export const releaseNotes = (update: AvailableUpdate): string => (update.body ?? "").trim();

/** The question the prompt asks before installing. */
export function promptText(update: AvailableUpdate): string {
  const notes = releaseNotes(update);
  const params = { version: update.version, notes };
  return notes
    ? translate("Orvanta Mail {version} is available.\n\n{notes}\n\nDownload and install now? The app will restart.", params)
    : translate("Orvanta Mail {version} is available.\n\nDownload and install now? The app will restart.", params);
}

export type StatusTone = "none" | "success" | "error";

/** The card's status line and how it is marked; `result` null before the first check. */
export function statusLine(result: UpdateCheckResult | null, runningVersion: string): { text: string; tone: StatusTone } {
  if (!result) return { text: translate("Current version {version}.", { version: runningVersion }), tone: "none" };
  if (result.status === "up-to-date") {
    return { text: translate("You're on the latest version ({version}).", { version: runningVersion }), tone: "success" };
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
  return { text: errorText(result.message), tone: "error" };
}
