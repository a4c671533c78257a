// A click on a new-mail toast: the window comes back, the target's account becomes the active one
// when it is not (a new page), and the mail view opens the message. A message known only by its
// uid survives the new page as a pending open in session storage.
import { keepOpenWork } from "../../page/open-work";
import { currentWindow, hostEvents, listen, pendingDisposer } from "../../host";
import { openMailEvent } from "../../page/page-events";
import type { DesktopDeps } from "../desktop-deps";

export interface NotificationTarget {
  accountId: string;
  email: string;
  folder: string;
  uuid?: string;
  uid?: number;
  from?: string;
  subject?: string;
}

export const pendingOpenKey = "orvanta.desktop.pendingOpen";
/** How long the restarted mail view gets before it is asked to open the pending message. */
export const pendingOpenDelayMs = 400;

const textOf = (value: unknown): string => (typeof value === "string" ? value : "");

function uidOf(value: unknown): number | undefined {
  const number = typeof value === "number" ? value : typeof value === "string" && value !== "" ? Number(value) : NaN;
  return Number.isFinite(number) ? number : undefined;
}

export function normalizeNotificationTarget(payload: unknown): NotificationTarget | null {
  if (!payload || typeof payload !== "object") return null;
  const body = payload as Record<string, unknown>;
  const accountId = textOf(body.accountId);
  if (!accountId) return null;
  const target: NotificationTarget = {
    accountId,
    email: textOf(body.email),
    folder: typeof body.folder === "string" ? body.folder : "INBOX",
  };
  const uid = uidOf(body.uid);
  if (uid !== undefined) target.uid = uid;
  for (const key of ["uuid", "from", "subject"] as const) {
    if (typeof body[key] === "string") target[key] = body[key];
  }
  return target;
}

/** Unminimize, show, focus: the first failure ends the sequence. */
export async function focusMainWindow(): Promise<void> {
  try {
    await currentWindow.unminimize();
    await currentWindow.show();
    await currentWindow.setFocus();
  } catch {
    // The window stays as the native side left it.
  }
}

const openMail = (detail: Record<string, unknown>): void => {
  window.dispatchEvent(new CustomEvent(openMailEvent, { detail }));
};

export async function openFromNotification(deps: DesktopDeps, target: NotificationTarget): Promise<void> {
  await focusMainWindow();
  const folder = target.folder || "INBOX";
  const destination = target.uuid ? `/email/${encodeURIComponent(target.uuid)}` : "/inbox";
  if (target.accountId !== deps.api.activeAccountId()) {
    // Refused when the account was removed since: the page stays as it is.
    if (!deps.api.listSignedInSessions().some(({ account }) => account.accountId === target.accountId)) return;
    // The new page starts in the other account: what is being written in this one is kept (and
    // saved as this account's draft) before the switch, so no request of this page goes as the other.
    await keepOpenWork("leaving");
    if (!deps.api.makeAccountActive(target.accountId)) return;
    // Written before the new page starts loading, so it is there whenever that page reads it.
    if (!target.uuid && target.uid !== undefined) {
      try {
        sessionStorage.setItem(
          pendingOpenKey,
          JSON.stringify({ folder, uid: target.uid, accountId: target.accountId }),
        );
      } catch {
        // The new page then shows the inbox only.
      }
    }
    deps.location.load(destination);
    return;
  }
  if (target.uuid) {
    openMail({
      folder,
      uuid: target.uuid,
      ...(target.uid !== undefined ? { uid: target.uid } : {}),
      accountId: target.accountId,
    });
    if (deps.location.path() !== destination) deps.location.push(destination);
    return;
  }
  if (target.uid !== undefined) openMail({ folder, uid: target.uid, accountId: target.accountId });
}

/** Opens the message a toast of another account asked for before this page started; once. */
export function resumePendingOpen(deps: DesktopDeps): void {
  try {
    const stored = sessionStorage.getItem(pendingOpenKey);
    if (stored === null) return;
    sessionStorage.removeItem(pendingOpenKey);
    const pending = JSON.parse(stored) as { folder?: unknown; uid?: unknown; accountId?: unknown };
    if (pending.uid === undefined || pending.uid === null) return;
    deps.setTimeout(
      () => openMail({ folder: textOf(pending.folder) || "INBOX", uid: pending.uid, accountId: pending.accountId }),
      pendingOpenDelayMs,
    );
  } catch {
    // A pending open that cannot be read is dropped.
  }
}

/**
 * The toast clicks reach the page as one host event. The shell's notification-action listener is
 * not used: its registration cannot be removed, so one more would pile up with every return to the
 * mail view, and a click would open its message once per registration.
 */
export function listenNotificationClicks(deps: DesktopDeps): Promise<() => void> {
  const subscription = listen(hostEvents.notificationClick, (payload) => {
    const target = normalizeNotificationTarget(payload);
    if (target) void openFromNotification(deps, target);
  });
  const dispose = pendingDisposer(subscription);
  return subscription.then(
    () => dispose,
    () => dispose,
  );
}
