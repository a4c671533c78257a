// Leaving the settings page shown: the pane hands in its page's check while it is shown, and every
// way out (the sidebar, the rail, the shortcuts, history steps, the pane's own buttons) asks it first.
import type { MailboxContext } from "../model/context";
import type { MailboxView, SettingsLeaveCheck, SettingsTab } from "../model/types";

export function provideSettingsLeaveCheck(ctx: MailboxContext, check: SettingsLeaveCheck | null): void {
  ctx.rt.settingsLeaveCheck = check;
}

/**
 * Whether a step to `to` may go ahead; without `to` the step leaves the mail view. Only a step
 * away from the settings page shown asks; staying on that page never does.
 */
export function mayLeaveSettingsPage(
  ctx: MailboxContext,
  to?: { view: MailboxView; settingsTab?: SettingsTab },
): boolean {
  const { view, settingsTab } = ctx.get();
  if (view !== "settings") return true;
  if (to && to.view === "settings" && to.settingsTab === settingsTab) return true;
  return ctx.rt.settingsLeaveCheck?.() ?? true;
}
