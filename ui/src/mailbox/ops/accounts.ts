// Switching accounts inside the running view, and removing one.
import { keepOpenWork } from "../../page/open-work";
import type { MailboxContext } from "../model/context";
import { hydrateCache, listCacheFrom, peekAccounts, stateFromSnapshot } from "../model/initial";
import { cachedPage, shownFromPage } from "../model/list-cache";
import { loadFolders, loadLabels, loadQuota, refreshSignaturesQuietly } from "./loading";
import { syncUrl } from "./routes";

/** Steps up to the reload run in one synchronous block: no old answer can land between them. */
export function switchAccount(ctx: MailboxContext, email: string): void {
  const { api } = ctx.deps;
  if (!api.switchWebmailAccountLocal(email)) {
    throw new Error(ctx.deps.translate("That mailbox is not signed in on this app."));
  }
  const ticket = ++ctx.rt.gen.account;
  const snapshot = hydrateCache(api);
  ctx.rt.listCache = listCacheFrom(snapshot);
  ctx.rt.gen.list += 1;
  ctx.rt.gen.open += 1;
  ctx.rt.gen.count += 1;
  // The old account's lowered counts say nothing about this one's folders of the same names.
  ctx.rt.holds.clear();
  ctx.rt.openFolderHint = "";
  const accounts = peekAccounts(api);
  const entry = accounts.find((account) => account.email === email);
  const provisional = entry ? { email, name: entry.name ?? "", photo: entry.photo ?? "" } : { email };
  const inbox = cachedPage(ctx, "INBOX", "all");
  ctx.set((state) => ({
    ...stateFromSnapshot(snapshot, ctx.deps),
    user: snapshot?.user ? { ...provisional, ...snapshot.user } : provisional,
    accounts,
    currentFolder: "INBOX",
    activeFilter: "all",
    page: 1,
    selectedUid: null,
    currentMessage: null,
    messageLoading: false,
    threadMessages: [],
    composer: null,
    view: "mail",
    settingsTab: "profile",
    searchQuery: "",
    selectedUids: new Set(),
    pendingUuid: "",
    cleanupOpen: false,
    pendingConfirm: null,
    ...(inbox
      ? { ...shownFromPage(inbox), listLoading: false }
      : { messages: [], totalPages: 1, total: 0, unreadCount: 0, listLoading: true }),
    reloadNonce: state.reloadNonce + 1,
  }));
  syncUrl(ctx, "INBOX");
  const current = () => ctx.rt.gen.account === ticket;
  api.getUser().then(
    (user) => {
      if (current()) ctx.set((state) => ({ user: { ...(state.user ?? {}), ...(user ?? {}) } }));
    },
    () => undefined,
  );
  try {
    const view = api.getWebmailAccounts();
    if (current() && view) ctx.set({ accounts: view.accounts ?? [] });
  } catch {
    // The cached list stays.
  }
  void loadFolders(ctx);
  void loadLabels(ctx);
  void loadQuota(ctx);
  refreshSignaturesQuietly(ctx);
}

export async function removeSignedInAccount(ctx: MailboxContext, email: string): Promise<void> {
  const { api } = ctx.deps;
  // A message being written is the shown account's: saved as its draft while its token still counts.
  if (email === ctx.get().user?.email) await keepOpenWork("leaving");
  const result = api.removeWebmailAccount(email);
  if (!result) return;
  if (result.loggedOut) {
    ctx.deps.location.load("/");
    return;
  }
  const shownEmail = ctx.get().user?.email;
  if (email === shownEmail || (result.activeEmail && result.activeEmail !== shownEmail)) {
    if (result.activeEmail) switchAccount(ctx, result.activeEmail);
    else ctx.deps.location.load("/inbox");
    return;
  }
  ctx.set({ accounts: peekAccounts(api) });
}
