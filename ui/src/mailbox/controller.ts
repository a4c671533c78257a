// The mail view's controller, made once per mount: its store, its runtime and its operations, each
// bound to the latest state.
import { createStateStore, type StateStore } from "../base";
import type { MessageSummary } from "../service";
import type { MailboxContext } from "./model/context";
import type { MailboxDeps } from "./model/deps";
import { hydrateCache, initialRuntime, initialState, listCacheFrom } from "./model/initial";
import { parseLocation } from "./model/route-grammar";
import type {
  ComposeMode,
  ConfirmKind,
  ListFilter,
  MailboxState,
  MailUser,
  SettingsLeaveCheck,
  SettingsTab,
  Uid,
} from "./model/types";
import * as accounts from "./ops/accounts";
import * as actions from "./ops/actions";
import * as bulk from "./ops/bulk-actions";
import * as composer from "./ops/composer-slot";
import * as confirm from "./ops/confirm";
import * as loading from "./ops/loading";
import * as open from "./ops/open";
import * as refresh from "./ops/refresh";
import * as routes from "./ops/routes";
import { mayLeaveSettingsPage, provideSettingsLeaveCheck } from "./ops/settings-leave";

export function mailboxOperations(ctx: MailboxContext) {
  const toMail = { view: "mail" } as const;
  return {
    selectFolder: (name: string) => {
      if (mayLeaveSettingsPage(ctx, toMail)) loading.selectFolder(ctx, name, (folder) => routes.syncUrl(ctx, folder));
    },
    changeFilter: (filter: ListFilter) => loading.changeFilter(ctx, filter),
    setPage: (page: number) => loading.setPage(ctx, page),
    handleSearch: (text: string) => loading.handleSearch(ctx, text),
    setSelectedUids: (keys: ReadonlySet<string>) => loading.setSelectedUids(ctx, keys),
    reloadLabelView: () => {
      if (ctx.get().currentFolder.startsWith("__label_")) void loading.loadList(ctx, { background: true });
    },
    openCleanup: () => ctx.set({ cleanupOpen: true }),
    afterCleanup: () => loading.afterCleanup(ctx),
    closeCleanup: () => ctx.set({ cleanupOpen: false }),
    manualRefresh: () => refresh.manualRefresh(ctx),
    openMessage: (uid: Uid, folder?: string) => open.openMessage(ctx, uid, folder),
    navigate: (direction: "prev" | "next") => open.navigate(ctx, direction),
    closeMessage: () => open.closeMessage(ctx),
    askConfirm: (kind: ConfirmKind, uid?: Uid) => confirm.askConfirm(ctx, kind, uid),
    runConfirmed: () => confirm.runConfirmed(ctx),
    cancelConfirm: () => confirm.cancelConfirm(ctx),
    moveMessage: (uid: Uid, target: string) => actions.moveMessage(ctx, uid, target),
    setRead: (uid: Uid, read?: boolean) => actions.setRead(ctx, uid, read),
    toggleStar: (uid: Uid, folder?: string) => actions.toggleStar(ctx, uid, folder),
    blockSenderOf: (address: string) => actions.blockSenderOf(ctx, address),
    bulkSetRead: (read: boolean) => bulk.bulkSetRead(ctx, read),
    bulkStar: (flag: boolean) => bulk.bulkStar(ctx, flag),
    bulkMove: (target: string) => bulk.bulkMove(ctx, target),
    finishComposer: (result?: { removedDraftId?: number | string }) => actions.finishComposer(ctx, result),
    refreshAfterSend: (result?: { removedDraftId?: number | string }) => actions.refreshAfterSend(ctx, result),
    openComposer: (mode?: ComposeMode, prefill?: object) => {
      if (mayLeaveSettingsPage(ctx, toMail)) composer.openComposer(ctx, mode, prefill);
    },
    editDraft: (row: MessageSummary) => composer.editDraft(ctx, row),
    closeComposer: () => composer.closeComposer(ctx),
    saveUser: (user: MailUser) => composer.saveUser(ctx, user),
    openSettings: (tab: SettingsTab = "profile") => {
      if (mayLeaveSettingsPage(ctx, { view: "settings", settingsTab: tab })) routes.openSettings(ctx, tab);
    },
    changeSettingsTab: (tab: SettingsTab) => {
      if (mayLeaveSettingsPage(ctx, { view: "settings", settingsTab: tab })) routes.changeSettingsTab(ctx, tab);
    },
    openHelp: () => {
      if (mayLeaveSettingsPage(ctx, { view: "help" })) routes.openHelp(ctx);
    },
    leaveSecondaryView: () => {
      if (mayLeaveSettingsPage(ctx, toMail)) routes.leaveSecondaryView(ctx);
    },
    provideSettingsLeaveCheck: (check: SettingsLeaveCheck | null) => provideSettingsLeaveCheck(ctx, check),
    /** For the ways out the root carries out (adding an account): whether the view may be left. */
    mayLeaveView: () => mayLeaveSettingsPage(ctx),
    switchAccount: async (email: string) => {
      if (mayLeaveSettingsPage(ctx, toMail)) accounts.switchAccount(ctx, email);
    },
    removeSignedInAccount: async (email: string) => {
      // Removing the account shown switches to another one (or signs out): a way out of the page.
      if (email !== ctx.get().user?.email || mayLeaveSettingsPage(ctx))
        await accounts.removeSignedInAccount(ctx, email);
    },
  };
}

export type MailboxOperations = ReturnType<typeof mailboxOperations>;

export interface MailboxController {
  store: StateStore<MailboxState>;
  ctx: MailboxContext;
  ops: MailboxOperations;
}

/** The persistent cache is read here, once: the first state and the list cache both come from it. */
export function createMailboxController(deps: MailboxDeps): MailboxController {
  const snapshot = hydrateCache(deps.api);
  const listCache = listCacheFrom(snapshot);
  const store = createStateStore(initialState(parseLocation(deps.location.path()), snapshot, listCache, deps));
  const ctx: MailboxContext = { deps, rt: initialRuntime(listCache), get: store.get, set: store.set };
  return { store, ctx, ops: mailboxOperations(ctx) };
}
