// The desktop integration of one page: the unread badge, the watcher bridge and the notification
// clicks over the same dependencies, offered in the shapes the root, the mail view and the service
// layer take them.
import type { MailboxDesktop } from "../mailbox";
import type { DesktopIntegration } from "../service";
import { inboxUnread } from "./badge/inbox-unread";
import { createUnreadBadge, type UnreadBadge } from "./badge/unread-badge";
import type { DesktopDeps } from "./desktop-deps";
import { listenNotificationClicks, resumePendingOpen } from "./notifications/notification-click";
import type { NotificationCardDeps } from "./notifications/notification-card";
import { createWatcherBridge, type WatcherBridge } from "./watcher-bridge/watcher-bridge";

export interface DesktopParts {
  badge: UnreadBadge;
  bridge: WatcherBridge;
  /** What the root starts and stops with the mail view. */
  root: {
    startDesktopBridge(): void;
    stopDesktopBridge(): void;
    configureWatcher(): Promise<void>;
    clearAllUnread(): void;
    refreshBadgesFromCaches(): void;
    listenNotificationClicks(): Promise<() => void>;
    resumePendingOpen(): void;
  };
  mailbox: MailboxDesktop;
  /** What the service layer calls after its own reads, removals and sign-outs. */
  serviceHooks: DesktopIntegration;
  card: NotificationCardDeps;
}

export function createDesktopIntegration(deps: DesktopDeps): DesktopParts {
  const badge = createUnreadBadge({ api: deps.api, platform: deps.platform });
  const bridge = createWatcherBridge(deps, badge);
  return {
    badge,
    bridge,
    root: {
      startDesktopBridge: bridge.startDesktopBridge,
      stopDesktopBridge: bridge.stopDesktopBridge,
      configureWatcher: bridge.configureWatcher,
      clearAllUnread: badge.clearAllUnread,
      refreshBadgesFromCaches: badge.refreshBadgesFromCaches,
      listenNotificationClicks: () => listenNotificationClicks(deps),
      resumePendingOpen: () => resumePendingOpen(deps),
    },
    mailbox: {
      syncDesktopBadge: (folders) => badge.syncActiveBadge(folders),
      requestDesktopPoll: () => void bridge.pollNow(),
      refreshDesktopBadgeFromCaches: badge.refreshBadgesFromCaches,
      clearDesktopBadge: badge.clearAllUnread,
    },
    serviceHooks: {
      configureWatcher: bridge.configureWatcher,
      setAccountUnreadFromFolders: (accountId, folders) => badge.setAccountUnread(accountId, inboxUnread(folders)),
      clearAccountUnread: badge.clearAccountUnread,
      clearAllUnread: badge.clearAllUnread,
      refreshBadgesFromCaches: badge.refreshBadgesFromCaches,
    },
    card: {
      api: deps.api,
      translate: deps.translate,
      platform: deps.platform,
      requestAttention: bridge.requestAttention,
    },
  };
}
