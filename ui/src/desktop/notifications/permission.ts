// The interface's view of the system's notification permission, the onboarded flag of the
// first-run prompt, and the one toast the interface shows on its own behalf.
import { invoke } from "../../host";
import type { Platform } from "../badge/platform";

/**
 * "unavailable": the native side found no notification service on this desktop. Nothing can be
 * asked or shown until one runs, so it is a state of its own rather than "unknown".
 */
export type NotificationPermission = "granted" | "denied" | "prompt" | "unknown" | "unavailable";

export const noServiceText =
  "No notification service is running on this desktop. Notifications will appear once one is started.";

export const notificationsOnboardedKey = "orvanta.desktop.notifications.onboarded";

export function permissionFromNative(answer: unknown): NotificationPermission {
  if (answer === "authorized" || answer === "provisional" || answer === "ephemeral") return "granted";
  if (answer === "denied") return "denied";
  if (answer === "notDetermined") return "prompt";
  if (answer === "unavailable") return "unavailable";
  return "unknown";
}

export async function getNotificationPermission(): Promise<NotificationPermission> {
  try {
    return permissionFromNative(await invoke("notification_auth_status"));
  } catch {
    return "unknown";
  }
}

/** The system is asked only while it has not decided, and never while no service is there. */
export async function requestNotificationPermission(): Promise<NotificationPermission> {
  const current = await getNotificationPermission();
  if (current === "granted" || current === "denied" || current === "unavailable") return current;
  try {
    return permissionFromNative(await invoke("request_notification_auth"));
  } catch {
    return "unknown";
  }
}

export const isNotificationPermissionGranted = async (): Promise<boolean> =>
  (await getNotificationPermission()) === "granted";

export const isNotificationsOnboarded = (): boolean => localStorage.getItem(notificationsOnboardedKey) === "1";

export function markNotificationsOnboarded(): void {
  localStorage.setItem(notificationsOnboardedKey, "1");
}

export interface NativeNotification {
  title: string;
  body: string;
  extra?: Record<string, unknown>;
}

/** Fails with the native side's error text. */
export async function showNativeNotification({ title, body, extra }: NativeNotification): Promise<void> {
  const entries = Object.entries(extra ?? {}).flatMap(([key, value]) =>
    value === undefined || value === null ? [] : [[key, String(value)] as const],
  );
  const payload = entries.length > 0 ? { title, body, extra: Object.fromEntries(entries) } : { title, body };
  await invoke("show_native_notification", { payload });
}

type SystemTexts = Record<Platform, string>;

const explanation: SystemTexts = {
  macos:
    "Orvanta Mail can notify you when new messages arrive in any signed-in mailbox while the app is open. Your Mac will ask for permission next.",
  windows:
    "Orvanta Mail can notify you when new messages arrive in any signed-in mailbox while the app is open. Windows will ask for permission next.",
  other:
    "Orvanta Mail can notify you when new messages arrive in any signed-in mailbox while the app is open. This computer will ask for permission next.",
};
const waiting: SystemTexts = {
  macos: "Waiting for macOS…",
  windows: "Waiting for Windows…",
  other: "Waiting for the system…",
};
const blocked: SystemTexts = {
  macos: "Your Mac blocked the prompt. Open notification settings to allow Orvanta Mail.",
  windows: "Windows blocked the prompt. Open notification settings to allow Orvanta Mail.",
  other: "The system blocked the prompt. Allow Orvanta Mail in the system’s notification settings.",
};

type Translate = (key: string) => string;
export const permissionExplanation = (platform: Platform, translate: Translate): string =>
  translate(explanation[platform]);
export const permissionWaitingText = (platform: Platform, translate: Translate): string => translate(waiting[platform]);
export const permissionBlockedText = (platform: Platform, translate: Translate): string => translate(blocked[platform]);
