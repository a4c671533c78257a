// New recovery codes until the user confirms having saved them. The service has already replaced
// the old ones, so the codes outlive the page: leaving and coming back shows them again. They are
// kept per account (the one active when they were issued), since an account switch does not load the page afresh.
import { translate } from "../../i18n";

const held = new Map<string, readonly string[]>();

export const heldRecoveryCodes = (accountId: string | null): readonly string[] =>
  (accountId === null ? undefined : held.get(accountId)) ?? [];

export function holdRecoveryCodes(accountId: string | null, codes: readonly string[]): void {
  if (accountId === null) return;
  if (codes.length === 0) held.delete(accountId);
  else held.set(accountId, [...codes]);
}

export function releaseRecoveryCodes(accountId: string | null): void {
  if (accountId !== null) held.delete(accountId);
}

/** Whether the page showing an account's codes may be left: with unconfirmed codes, only after the user agrees. */
export function mayLeaveWithCodes(
  accountId: string | null,
  ask: (question: string) => boolean = (question) => window.confirm(question),
): boolean {
  if (heldRecoveryCodes(accountId).length === 0) return true;
  return ask(
    translate("Your new recovery codes are not confirmed yet. Leave anyway? They are shown again when you come back."),
  );
}
