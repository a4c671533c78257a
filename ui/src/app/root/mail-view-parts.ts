// What the mail view side of the root is made of. The subsystems that own these (the mail view, the
// desktop integration, the update prompt) are not built yet: until they are, the root shows an empty
// mail view and calls nothing, and tests hand in stand-ins through the root's `parts`.
import type { ComponentType } from "react";
import type { DesktopIntegration } from "../../service";

/** The desktop integration that lives exactly as long as the mail view is shown. */
export interface RootDesktopIntegration
  extends Pick<DesktopIntegration, "configureWatcher" | "clearAllUnread" | "refreshBadgesFromCaches"> {
  startDesktopBridge(): void;
  stopDesktopBridge(): void;
  /** Resolves with a function that removes every listener it added. */
  listenNotificationClicks(): Promise<() => void>;
  resumePendingOpen(): void;
  /** A hook: offers a new version once per page load, shortly after the mail view is shown. */
  useUpdatePrompt(active: boolean): void;
}

export interface MailViewParts {
  desktop?: RootDesktopIntegration;
  /** The mail view itself. */
  Mailbox?: ComponentType;
  /** Rendered after the mail view while it is shown: the desktop settings cards and the prompts. */
  MailViewCompanions?: ComponentType;
}
