// The unread inbox count of every signed-in account, sent to the native side on every change, and
// the taskbar overlay that shows their total (drawn on Windows only; elsewhere the counts are still
// kept and sent). Repaints run one after another on a single chain, each reading the total when it
// runs, so overlay updates never overlap and a burst of changes ends with the latest total.
import { createStateStore, type StateStore } from "../../base";
import { currentWindow, invoke } from "../../host";
import type { DesktopApi } from "../desktop-deps";
import { inboxUnread } from "./inbox-unread";
import { drawOverlayIcon, overlayLabel } from "./overlay-icon";
import type { Platform } from "./platform";

export interface BadgeState {
  /** Account id -> unread inbox messages (never below 0). */
  counts: Readonly<Record<string, number>>;
  /** -1 until the first repaint. */
  paintedTotal: number;
  paintedLabel: string;
}

export interface BadgeDeps {
  api: Pick<DesktopApi, "listSignedInAccounts" | "activeAccountId" | "peekAccountFolders">;
  platform(): Platform;
  drawIcon?: (label: string) => Promise<string>;
}

export interface UnreadBadge {
  store: StateStore<BadgeState>;
  setAccountUnread(accountId: string, count: number): void;
  clearAccountUnread(accountId: string): void;
  clearAllUnread(): void;
  syncActiveBadge(folders: readonly unknown[]): void;
  refreshBadgesFromCaches(): void;
  /** The total over the signed-in accounts, as a repaint would paint it now. */
  total(): number;
  /** Settles when every repaint queued so far has run. */
  repainted(): Promise<void>;
}

const send = (command: string, args?: Record<string, unknown>): void => {
  invoke(command, args).catch(() => undefined);
};

export function createUnreadBadge(deps: BadgeDeps): UnreadBadge {
  const store = createStateStore<BadgeState>({ counts: {}, paintedTotal: -1, paintedLabel: "" });
  const drawIcon = deps.drawIcon ?? ((label: string) => drawOverlayIcon(label));
  let chain: Promise<void> = Promise.resolve();

  const withoutCount = (accountId: string): Record<string, number> => {
    const { [accountId]: _removed, ...rest } = store.get().counts;
    return rest;
  };

  const total = (): number => {
    const { counts } = store.get();
    return deps.api.listSignedInAccounts().reduce((sum, account) => {
      const known = counts[account.accountId];
      return sum + (known !== undefined ? known : inboxUnread(deps.api.peekAccountFolders(account.accountId)));
    }, 0);
  };

  async function paint(): Promise<void> {
    const shown = Math.max(0, Math.floor(total()));
    if (shown === store.get().paintedTotal) return;
    store.set({ paintedTotal: shown });
    if (deps.platform() !== "windows") return;
    const label = overlayLabel(shown);
    if (label === null) {
      store.set({ paintedLabel: "" });
      await currentWindow.setOverlayIcon(null);
      return;
    }
    if (label === store.get().paintedLabel) return;
    store.set({ paintedLabel: label });
    await currentWindow.setOverlayIcon(await drawIcon(label));
  }

  const repaint = (): void => {
    chain = chain.then(paint).catch(() => undefined);
  };

  const setAccountUnread = (accountId: string, count: number): void => {
    if (!accountId) return;
    const value = Math.max(0, Math.floor(Number.isFinite(count) ? count : 0));
    store.set((state) => ({ counts: { ...state.counts, [accountId]: value } }));
    send("watcher_set_unread", { accountId, count: value });
    repaint();
  };

  const clearAccountUnread = (accountId: string): void => {
    store.set({ counts: withoutCount(accountId) });
    send("watcher_clear_unread", { accountId });
    repaint();
  };

  return {
    store,
    setAccountUnread,
    clearAccountUnread,
    clearAllUnread() {
      store.set({ counts: {} });
      send("watcher_clear_all_unread");
      repaint();
    },
    syncActiveBadge(folders) {
      const active = deps.api.activeAccountId();
      if (active) setAccountUnread(active, inboxUnread(folders));
    },
    refreshBadgesFromCaches() {
      const accounts = deps.api.listSignedInAccounts();
      for (const { accountId } of accounts) {
        if (store.get().counts[accountId] !== undefined) continue;
        const cached = deps.api.peekAccountFolders(accountId);
        if (cached && cached.length > 0) setAccountUnread(accountId, inboxUnread(cached));
      }
      const signedIn = new Set(accounts.map((account) => account.accountId));
      for (const accountId of Object.keys(store.get().counts)) {
        if (!signedIn.has(accountId)) clearAccountUnread(accountId);
      }
      repaint();
    },
    total,
    repainted: () => chain,
  };
}
