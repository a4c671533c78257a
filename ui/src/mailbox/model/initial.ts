// The view's first state: the position from the address, the mailbox from the persistent cache.
import type { HydratedCache, MessageListPage } from "../../service";
import type { MailApi, MailboxDeps } from "./deps";
import { listCacheKey, shownFromPage } from "./list-cache";
import type { MailboxRuntime, MailboxState, RouteState } from "./types";

/** The active account's cached mailbox, or null (also when the cache cannot be read). */
export function hydrateCache(api: MailApi): HydratedCache | null {
  try {
    return api.hydratePersistentCache();
  } catch {
    return null;
  }
}

export function peekAccounts(api: MailApi): MailboxState["accounts"] {
  try {
    return api.peekWebmailAccounts();
  } catch {
    return [];
  }
}

/** The parts of the state a cached mailbox gives; also what an account switch starts over from. */
export function stateFromSnapshot(snapshot: HydratedCache | null, deps: MailboxDeps) {
  const { defaultFolders, withDefaultFolders } = deps.folderDefaults;
  const folders =
    snapshot && snapshot.folders.length > 0
      ? withDefaultFolders(snapshot.folders)
      : defaultFolders().map((folder) => ({ ...folder, children: [] }));
  return {
    folders,
    labels: Array.isArray(snapshot?.labels) ? snapshot.labels : [],
    quota: snapshot && "quota" in snapshot ? (snapshot.quota ?? null) : null,
  };
}

export function listCacheFrom(snapshot: HydratedCache | null): Map<string, MessageListPage> {
  const lists = snapshot?.lists;
  return new Map(lists && typeof lists === "object" ? Object.entries(lists) : []);
}

/** The list of the first render: the cached page of the route's folder, else an empty list that spins. */
function firstList(route: RouteState, listCache: ReadonlyMap<string, MessageListPage>) {
  const cached = listCache.get(listCacheKey(route.folder, "all"));
  if (cached) return { ...shownFromPage(cached), listLoading: false };
  return { messages: [], totalPages: 1, total: 0, unreadCount: 0, listLoading: true };
}

/**
 * The state of the first render. It already holds the cached rows, so the first frame shows them;
 * the cache show before the first paint then finds nothing to change.
 */
export function initialState(
  route: RouteState,
  snapshot: HydratedCache | null,
  listCache: ReadonlyMap<string, MessageListPage>,
  deps: MailboxDeps,
): MailboxState {
  return {
    ...stateFromSnapshot(snapshot, deps),
    currentFolder: route.folder,
    ...firstList(route, listCache),
    page: 1,
    selectedUid: null,
    selectedFolder: null,
    currentMessage: null,
    messageLoading: false,
    user: snapshot?.user ?? null,
    accounts: peekAccounts(deps.api),
    searchQuery: "",
    composer: route.compose ? { mode: "new", prefill: {} } : null,
    view: route.view,
    settingsTab: route.settingsTab,
    activeFilter: "all",
    selectedUids: new Set(),
    threadMessages: [],
    refreshing: false,
    pendingUuid: route.uuid,
    cleanupOpen: false,
    reloadNonce: 0,
    pendingConfirm: null,
    confirmBusy: false,
  };
}

export function initialRuntime(listCache: Map<string, MessageListPage>): MailboxRuntime {
  return {
    listCache,
    gen: { list: 0, open: 0, count: 0, account: 0 },
    holds: new Map(),
    lastRefreshAt: 0,
    openFolderHint: "",
    searchTicket: 0,
    pagingTicket: null,
    settingsLeaveCheck: null,
  };
}
