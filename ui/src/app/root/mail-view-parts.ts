// What the mail view side of the root is made of, handed in by the entry (main.tsx). A part that is
// missing is left out; tests hand in stand-ins through the root's `parts`.
import type { ComponentType } from "react";
import type { DesktopIntegration } from "../../service";

/** The desktop integration that lives exactly as long as the mail view is shown. */
export interface RootDesktopIntegration extends Pick<
  DesktopIntegration,
  "configureWatcher" | "clearAllUnread" | "refreshBadgesFromCaches"
> {
  startDesktopBridge(): void;
  stopDesktopBridge(): void;
  /** Resolves with a function that removes every listener it added. */
  listenNotificationClicks(): Promise<() => void>;
  resumePendingOpen(): void;
}

export interface MailViewParts {
  desktop?: RootDesktopIntegration;
  /** A hook: offers a new version once per page load, shortly after the mail view is shown. */
  useUpdatePrompt?: (active: boolean) => void;
  /** The mail view itself. */
  Mailbox?: ComponentType;
  /** Rendered after the mail view while it is shown: the desktop settings cards and the prompts. */
  MailViewCompanions?: ComponentType;
}
