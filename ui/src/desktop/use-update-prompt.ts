// Offers a newer release once per page load, shortly after the mail view is shown, and each version
// at most once per window session.
import { useEffect, useRef } from "react";
import { checkForUpdate, installUpdate, type UpdaterHost } from "./updater-ops";
import { installFailedFallback, promptText, updateFailureText } from "./update-texts";
import * as host from "../host";

export const promptDelayMs = 4000;
export const promptedKey = "orvanta.desktop.update.prompted";

/** The web view's own dialog boxes; tests hand in their own. */
export interface PromptDialogs {
  confirm(text: string): boolean;
  alert(text: string): void;
}

const windowDialogs: PromptDialogs = {
  confirm: (text) => window.confirm(text),
  alert: (text) => window.alert(text),
};

function readPrompted(): string | null {
  try {
    return window.sessionStorage.getItem(promptedKey);
  } catch {
    return null;
  }
}

function writePrompted(version: string): void {
  try {
    window.sessionStorage.setItem(promptedKey, version);
  } catch {
    // A refused write only means the version may be offered again.
  }
}

// The mount's progress: idle until the mail view is first active; waiting while the timer runs;
// "interrupted" between the effect's clean-up and its next run, which tells a real change of
// `active` (the next run sees false: done) from React remounting the same root (still true: the
// wait starts again); done once the timer fired or was cancelled for good.
type PromptPhase = "idle" | "waiting" | "interrupted" | "done";

export function useUpdatePrompt(
  active: boolean,
  updater: UpdaterHost = host,
  dialogs: PromptDialogs = windowDialogs,
): void {
  const phase = useRef<PromptPhase>("idle");
  const activeNow = useRef(active);
  activeNow.current = active;

  useEffect(() => {
    if (phase.current === "interrupted") phase.current = active ? "idle" : "done";
    if (phase.current !== "idle" || !active) return undefined;
    phase.current = "waiting";
    let current = true;
    const timer = window.setTimeout(() => {
      phase.current = "done";
      void offer(updater, dialogs, () => current && activeNow.current);
    }, promptDelayMs);
    return () => {
      current = false;
      window.clearTimeout(timer);
      if (phase.current === "waiting") phase.current = "interrupted";
    };
  }, [active, updater, dialogs]);
}

async function offer(updater: UpdaterHost, dialogs: PromptDialogs, stillActive: () => boolean): Promise<void> {
  const result = await checkForUpdate(updater);
  // A copy that cannot replace itself is not offered what only its installer can put in place.
  if (result.status !== "available" || !result.update.installable || !stillActive()) return;
  const { update } = result;
  if (readPrompted() === update.version) return;
  writePrompted(update.version);
  if (!dialogs.confirm(promptText(update)) || !stillActive()) return;
  try {
    await installUpdate(update, updater);
  } catch (failure) {
    dialogs.alert(updateFailureText(failure, installFailedFallback));
  }
}
