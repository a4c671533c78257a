// New recovery codes until the user confirms having saved them. The service has already replaced
// the old ones, so the codes outlive the page: leaving and coming back shows them again.
import { translate } from "../../i18n";

let held: readonly string[] = [];

export const heldRecoveryCodes = (): readonly string[] => held;

export function holdRecoveryCodes(codes: readonly string[]): void {
  held = [...codes];
}

export function releaseRecoveryCodes(): void {
  held = [];
}

/** Whether the settings page may change: with unconfirmed codes, only after the user agrees. */
export function mayLeaveWithCodes(ask: (question: string) => boolean = (question) => window.confirm(question)): boolean {
  if (held.length === 0) return true;
  return ask(translate("Your new recovery codes are not confirmed yet. Leave anyway? They are shown again when you come back."));
}
