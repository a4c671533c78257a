// The two notification switches the watcher's toasts follow: the global one and one per account.
// Storage failures are not caught here: the caller's action stops where the write failed.
import { notificationsPrefEvent } from "../../page/page-events";

export const notificationsEnabledKey = "orvanta.desktop.notifications.enabled";
export const accountNotifyKey = "orvanta.desktop.notifications.accounts";
export const notificationsAccountPrefEvent = "orvanta:notifications-account-pref";

/** Absent means on; "1" and "true" mean on; any other text means off. */
export function getNotificationsEnabled(): boolean {
  const stored = localStorage.getItem(notificationsEnabledKey);
  return stored === null || stored === "1" || stored === "true";
}

export function setNotificationsEnabled(enabled: boolean): void {
  localStorage.setItem(notificationsEnabledKey, enabled ? "1" : "0");
  window.dispatchEvent(new CustomEvent(notificationsPrefEvent, { detail: { enabled } }));
}

function readAccountMap(): Record<string, unknown> {
  const text = localStorage.getItem(accountNotifyKey);
  if (!text) return {};
  try {
    const parsed: unknown = JSON.parse(text);
    return parsed && typeof parsed === "object" && !Array.isArray(parsed) ? (parsed as Record<string, unknown>) : {};
  } catch {
    return {};
  }
}

/** On unless the map holds exactly false for the account. */
export function getAccountNotify(accountId: string): boolean {
  if (!accountId) return true;
  return readAccountMap()[accountId] !== false;
}

export function setAccountNotify(accountId: string, notify: boolean): void {
  if (!accountId) return;
  const map = { ...readAccountMap(), [accountId]: notify };
  localStorage.setItem(accountNotifyKey, JSON.stringify(map));
  window.dispatchEvent(new CustomEvent(notificationsAccountPrefEvent, { detail: { map } }));
}
