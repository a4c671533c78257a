// The notification settings card's state and what its controls do: the global switch, the
// per-account switches, the permission walk-through and the test notification.
import { createStateStore, type StateStore } from "../../base";
import { errorText } from "../../service";
import type { Account } from "../../service";
import type { DesktopDeps } from "../desktop-deps";
import {
  getAccountNotify,
  getNotificationsEnabled,
  setAccountNotify,
  setNotificationsEnabled,
} from "./notification-prefs";
import {
  getNotificationPermission,
  isNotificationPermissionGranted,
  markNotificationsOnboarded,
  noServiceText,
  permissionBlockedText,
  requestNotificationPermission,
  showNativeNotification,
  type NotificationPermission,
} from "./permission";

export interface NotificationCardState {
  enabled: boolean;
  accounts: Account[];
  accountSwitches: Readonly<Record<string, boolean>>;
  permission: NotificationPermission | null;
  busy: boolean;
  testing: boolean;
  note: { text: string; tone: "success" | "error" } | null;
}

export const needsPermission = (state: NotificationCardState): boolean =>
  state.permission === "prompt" || state.permission === "unknown";
export const isBlocked = (state: NotificationCardState): boolean => state.permission === "denied";
export const isMasterOn = (state: NotificationCardState): boolean => state.enabled && state.permission === "granted";
export const isUnavailable = (state: NotificationCardState): boolean => state.permission === "unavailable";

export interface NotificationCardDeps extends Pick<DesktopDeps, "api" | "translate" | "platform"> {
  requestAttention(): Promise<void>;
}

export type TestResult = { ok: true } | { ok: false; error: string };

export async function sendTestNotification(deps: NotificationCardDeps): Promise<TestResult> {
  if (!(await isNotificationPermissionGranted())) {
    return { ok: false, error: deps.translate("Notifications aren’t allowed yet. Use Allow notifications first.") };
  }
  try {
    await showNativeNotification({
      title: "Orvanta Mail",
      body: deps.translate("Test notification — if you see this, desktop alerts are working."),
    });
  } catch (failure) {
    return { ok: false, error: errorText(failure, deps.translate("Could not show a notification.")) };
  }
  void deps.requestAttention();
  return { ok: true };
}

/** A switch that cannot be read shows off rather than taking the settings page down. */
function readEnabled(): boolean {
  try {
    return getNotificationsEnabled();
  } catch {
    return false;
  }
}

function switchesFor(accounts: Account[], known: Readonly<Record<string, boolean>>): Record<string, boolean> {
  return Object.fromEntries(
    accounts.map(({ accountId }) => [accountId, known[accountId] ?? getAccountNotify(accountId)] as const),
  );
}

export function createNotificationCard(deps: NotificationCardDeps) {
  const accounts = deps.api.listSignedInAccounts();
  const store: StateStore<NotificationCardState> = createStateStore<NotificationCardState>({
    enabled: readEnabled(),
    accounts,
    accountSwitches: switchesFor(accounts, {}),
    permission: null,
    busy: false,
    testing: false,
    note: null,
  });
  const success = (text: string) => ({ note: { text, tone: "success" as const } });
  const failure = (text: string) => ({ note: { text, tone: "error" as const } });

  const turnOn = () => {
    markNotificationsOnboarded();
    setNotificationsEnabled(true);
    store.set({ enabled: true, ...success(deps.translate("Notifications enabled.")) });
  };

  /** Runs a permission action with the busy flag, whatever its outcome. */
  async function whileBusy(run: () => Promise<void>): Promise<void> {
    store.set({ busy: true, note: null });
    try {
      await run();
    } finally {
      store.set({ busy: false });
    }
  }

  return {
    store,
    async refreshPermission() {
      store.set({ permission: await getNotificationPermission() });
    },
    reloadAccounts() {
      const fresh = deps.api.listSignedInAccounts();
      store.set((state) => ({ accounts: fresh, accountSwitches: switchesFor(fresh, state.accountSwitches) }));
    },
    followGlobalSwitch(enabled: unknown) {
      if (typeof enabled === "boolean") store.set({ enabled });
    },
    async changeMaster(on: boolean) {
      if (!on) {
        setNotificationsEnabled(false);
        store.set({ enabled: false });
        return;
      }
      await whileBusy(async () => {
        let permission = await getNotificationPermission();
        if (permission === "prompt" || permission === "unknown") permission = await requestNotificationPermission();
        store.set({ permission });
        if (permission === "granted") return turnOn();
        setNotificationsEnabled(false);
        store.set({
          enabled: false,
          ...failure(
            permission === "denied"
              ? deps.translate(
                  "Permission was previously denied. Allow Orvanta Mail in the system’s notification settings, then turn this back on.",
                )
              : permission === "unavailable"
                ? deps.translate(noServiceText)
                : deps.translate("Permission wasn’t granted. Try again when you’re ready."),
          ),
        });
      });
    },
    async allow() {
      await whileBusy(async () => {
        const permission = await requestNotificationPermission();
        store.set({ permission });
        if (permission === "granted") {
          turnOn();
          void sendTestNotification(deps);
        } else if (permission === "denied") {
          store.set(failure(permissionBlockedText(deps.platform(), deps.translate)));
        } else {
          store.set(failure(deps.translate("Permission wasn’t granted. Try Allow again.")));
        }
      });
    },
    async sendTest() {
      store.set({ testing: true, note: null });
      try {
        let permission = await getNotificationPermission();
        if (permission !== "granted") {
          permission = await requestNotificationPermission();
          store.set({ permission });
        }
        if (permission !== "granted") {
          store.set(
            failure(
              permission === "denied"
                ? deps.translate("Permission is denied. Allow Orvanta Mail in the system’s notification settings.")
                : permission === "unavailable"
                  ? deps.translate(noServiceText)
                  : deps.translate("Allow notifications first, then try the test again."),
            ),
          );
          return;
        }
        const result = await sendTestNotification(deps);
        if (!result.ok) {
          store.set(failure(result.error || deps.translate("Could not send a test notification.")));
          return;
        }
        if (!getNotificationsEnabled()) {
          setNotificationsEnabled(true);
          store.set({ enabled: true });
        }
        store.set(success(deps.translate("Test sent. You should see a banner shortly.")));
      } finally {
        store.set({ testing: false });
      }
    },
    changeAccount(accountId: string, notify: boolean) {
      setAccountNotify(accountId, notify);
      store.set((state) => ({ accountSwitches: { ...state.accountSwitches, [accountId]: notify } }));
    },
  };
}

export type NotificationCard = ReturnType<typeof createNotificationCard>;
