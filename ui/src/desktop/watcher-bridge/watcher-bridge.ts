// The interface's side of the new-mail watcher: while started, the watcher polls every signed-in
// account and its host events reach the caches and views; while stopped it is configured with no
// accounts. A stop (or a stop and a new start) while a start still waits for its subscriptions is
// resolved by the start's ticket: only the current start keeps its subscriptions and configures.
import { currentWindow, hostEvents, invoke, listen, type HostEventName } from "../../host";
import { subscribeLocale } from "../../i18n";
import { checkIntervalEvent } from "../../page/page-events";
import type { UnreadBadge } from "../badge/unread-badge";
import type { DesktopDeps } from "../desktop-deps";
import { notificationsAccountPrefEvent } from "../notifications/notification-prefs";
import {
  applyFolders,
  applyMessagePrefetched,
  applyMessages,
  applyNewMail,
  handleHostSessionLost,
  type HostEventContext,
} from "./host-events";
import { buildWatchConfig } from "./watch-config";

export interface WatcherBridge {
  startDesktopBridge(): void;
  stopDesktopBridge(): void;
  configureWatcher(): Promise<void>;
  pollNow(): Promise<void>;
  requestAttention(): Promise<void>;
  isStarted(): boolean;
}

const callQuietly = (remove: () => void): void => {
  try {
    remove();
  } catch {
    // A subscription the host already dropped.
  }
};

export function createWatcherBridge(deps: DesktopDeps, badge: UnreadBadge): WatcherBridge {
  let started = false;
  let ticket = 0;
  let held: (() => void)[] = [];
  let windowListenersInstalled = false;
  // The toasts' labels are translated when the configuration is built: a new language needs a new one.
  let stopFollowingLocale: (() => void) | null = null;

  async function configureWatcher(): Promise<void> {
    try {
      const config = buildWatchConfig({
        started,
        serviceOrigin: deps.serviceOrigin,
        checkIntervalMinutes: deps.checkIntervalMinutes(),
        sessions: () => deps.api.listSignedInSessions(),
        translate: (key) => deps.translate(key),
      });
      await invoke("watcher_configure", { config });
    } catch {
      // The watcher keeps its previous configuration.
    }
  }

  const pollNow = (): Promise<void> =>
    invoke("watcher_poll_now").then(
      () => undefined,
      () => undefined,
    );
  const requestAttention = (): Promise<void> =>
    currentWindow.requestUserAttention("informational").catch(() => undefined);

  const context: HostEventContext = { deps, badge, requestAttention };
  const handlers: [HostEventName, (payload: unknown) => void][] = [
    [hostEvents.folders, (payload) => applyFolders(context, payload)],
    [hostEvents.newMail, (payload) => applyNewMail(context, payload)],
    [hostEvents.messages, (payload) => applyMessages(context, payload)],
    [hostEvents.messagePrefetched, (payload) => applyMessagePrefetched(context, payload)],
    [hostEvents.sessionLost, (payload) => handleHostSessionLost(context, payload)],
  ];

  const reconfigure = (): void => void configureWatcher();
  const onFocus = (): void => void pollNow();

  async function subscribe(mine: number): Promise<void> {
    const results = await Promise.allSettled(handlers.map(([event, handler]) => listen(event, handler)));
    const removals = results.flatMap((result) => (result.status === "fulfilled" ? [result.value] : []));
    if (mine !== ticket || !started) {
      removals.forEach(callQuietly);
      return;
    }
    held = removals;
    await configureWatcher();
  }

  return {
    startDesktopBridge() {
      if (started) return;
      started = true;
      const mine = ++ticket;
      badge.refreshBadgesFromCaches();
      void subscribe(mine);
      if (!windowListenersInstalled) {
        window.addEventListener(notificationsAccountPrefEvent, reconfigure);
        window.addEventListener(checkIntervalEvent, reconfigure);
        window.addEventListener("focus", onFocus);
        windowListenersInstalled = true;
      }
      stopFollowingLocale ??= subscribeLocale(reconfigure);
    },
    stopDesktopBridge() {
      if (!started) return;
      started = false;
      ticket += 1;
      held.forEach(callQuietly);
      held = [];
      if (windowListenersInstalled) {
        window.removeEventListener(notificationsAccountPrefEvent, reconfigure);
        window.removeEventListener(checkIntervalEvent, reconfigure);
        window.removeEventListener("focus", onFocus);
        windowListenersInstalled = false;
      }
      stopFollowingLocale?.();
      stopFollowingLocale = null;
      void configureWatcher();
    },
    configureWatcher,
    pollNow,
    requestAttention,
    isStarted: () => started,
  };
}
