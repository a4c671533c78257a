// When the loaders run: the cached list before the first paint and on every folder or filter change,
// the mount loaders after it, and the list and uuid loads on the position they depend on. The
// persistent cache itself was read once, when the controller was made.
import { useEffect, useLayoutEffect } from "react";
import { useStore } from "../../base";
import type { MailboxController } from "../controller";
import * as loading from "../ops/loading";
import { openMessageByUuid } from "../ops/open";

export function useLoaders({ store, ctx }: MailboxController): void {
  const currentFolder = useStore(store, (state) => state.currentFolder);
  const activeFilter = useStore(store, (state) => state.activeFilter);
  const page = useStore(store, (state) => state.page);
  const reloadNonce = useStore(store, (state) => state.reloadNonce);
  const view = useStore(store, (state) => state.view);
  const folders = useStore(store, (state) => state.folders);
  const pendingUuid = useStore(store, (state) => state.pendingUuid);

  useLayoutEffect(() => loading.showCachedList(ctx), [ctx, currentFolder, activeFilter]);

  useEffect(() => {
    void loading.loadUser(ctx);
    loading.loadAccounts(ctx);
    void loading.loadQuota(ctx);
    void loading.loadFolders(ctx);
  }, [ctx]);

  useEffect(() => ctx.deps.desktop.syncDesktopBadge(folders), [ctx, folders]);

  useEffect(() => {
    if (view === "mail") void loading.loadLabels(ctx);
    if (view === "mail" || view === "settings") loading.refreshSignaturesQuietly(ctx);
  }, [ctx, view]);

  useEffect(() => loading.refreshSignaturesQuietly(ctx), [ctx, currentFolder]);

  useEffect(() => {
    void loading.reloadForPosition(ctx);
  }, [ctx, currentFolder, page, activeFilter, reloadNonce]);

  useEffect(() => {
    if (!pendingUuid) return;
    let alive = true;
    void openMessageByUuid(ctx, () => alive);
    return () => {
      alive = false;
    };
  }, [ctx, pendingUuid, currentFolder, page, activeFilter, reloadNonce]);
}
