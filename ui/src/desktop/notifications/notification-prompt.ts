// The first-run question "Allow notifications?": whether it shows, and what its two answers do.
import { createStateStore } from "../../base";
import { getNotificationsEnabled, setNotificationsEnabled } from "./notification-prefs";
import {
  getNotificationPermission,
  isNotificationsOnboarded,
  markNotificationsOnboarded,
  requestNotificationPermission,
  showNativeNotification,
  type NotificationPermission,
} from "./permission";

export interface PromptState {
  shown: boolean;
  busy: boolean;
  permission: NotificationPermission | null;
}

export function createNotificationPrompt(translate: (key: string) => string) {
  const store = createStateStore<PromptState>({ shown: false, busy: false, permission: null });
  // Each change of `active` takes a ticket; an answer for an older ticket is dropped.
  let ticket = 0;

  async function activate(active: boolean): Promise<void> {
    const mine = ++ticket;
    if (!active) {
      store.set({ shown: false });
      return;
    }
    try {
      if (!getNotificationsEnabled() || isNotificationsOnboarded()) return;
    } catch {
      return; // Unreadable switches: the prompt stays hidden.
    }
    const permission = await getNotificationPermission();
    if (mine !== ticket) return;
    store.set({ permission });
    if (permission === "denied") {
      markNotificationsOnboarded();
      setNotificationsEnabled(false);
      return;
    }
    store.set({ shown: true });
  }

  async function allow(): Promise<void> {
    store.set({ busy: true });
    try {
      const permission = await requestNotificationPermission();
      store.set({ permission });
      markNotificationsOnboarded();
      if (permission === "granted") {
        setNotificationsEnabled(true);
        store.set({ shown: false });
        await showNativeNotification({
          title: "Orvanta Mail",
          body: translate("Notifications are on. You’ll hear about new mail here."),
        }).catch(() => undefined);
      } else if (permission === "unavailable") {
        // The choice stands: toasts start once a notification service runs.
        setNotificationsEnabled(true);
        store.set({ shown: false });
      } else {
        setNotificationsEnabled(false);
        store.set({ shown: false });
      }
    } finally {
      store.set({ busy: false });
    }
  }

  function notNow(): void {
    if (store.get().busy) return;
    markNotificationsOnboarded();
    setNotificationsEnabled(false);
    store.set({ shown: false });
  }

  return { store, activate, allow, notNow };
}
