// What the root hosts and calls, supplied by the subsystems that own it. The root draws its chrome
// and dialogs itself and leaves a slot empty (or a call out) until the owning module is plugged in
// here, in `desktopRootParts`.
import type { ComponentType } from "react";

export interface SignInScreenProps {
  /** True only when signing in another account on top of an existing session. */
  addingAccount: boolean;
  /** Given only while adding an account: back to the mail view. */
  onCancelAdd?: () => void;
  onAuthenticated: () => void;
}

/** The stored accounts and their tokens, and the application-wide sign-out. */
export interface RootSession {
  /** The active account's token, if it has one. */
  getAccountToken(): string | null | undefined;
  listAccounts(): readonly unknown[];
  signOutAll(): Promise<unknown>;
}

/** The desktop integration that lives exactly as long as the mail view is shown. */
export interface RootDesktopIntegration {
  refreshBadgesFromCaches(): void;
  startDesktopBridge(): void;
  stopDesktopBridge(): void;
  configureWatcher(): void;
  /** Resolves with a function that removes every listener it added. */
  listenNotificationClicks(): Promise<() => void>;
  resumePendingOpen(): void;
  clearAllUnread(): unknown;
  /** A hook: offers a new version once per page load, shortly after the mail view is shown. */
  useUpdatePrompt(active: boolean): void;
}

export interface DesktopRootParts {
  session?: RootSession;
  desktop?: RootDesktopIntegration;
  SignInScreen?: ComponentType<SignInScreenProps>;
  /** The mail view itself. */
  Mailbox?: ComponentType;
  /** Rendered after the mail view while it is shown: the desktop settings cards and the prompts. */
  MailViewCompanions?: ComponentType;
}

/** The parts of the running program. */
export const desktopRootParts: DesktopRootParts = {};
