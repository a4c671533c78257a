// The document title after every change of the folder, the tree, the composer or the language; and
// the role route's folder name after every change of the folder or the tree.
import { useEffect } from "react";
import { useLocale } from "../../i18n";
import { useStore } from "../../base";
import type { MailboxController } from "../controller";
import { documentTitle } from "../model/title";
import { correctRoleRoute } from "../ops/routes";
import { folderLabel } from "../presentation";

export function useDocumentTitle({ store, ctx }: MailboxController): void {
  const locale = useLocale();
  const currentFolder = useStore(store, (state) => state.currentFolder);
  const folders = useStore(store, (state) => state.folders);
  const composer = useStore(store, (state) => state.composer);
  const labels = useStore(store, (state) => state.labels);

  useEffect(() => {
    document.title = documentTitle({ composer, currentFolder, folders, labels }, ctx.deps.translate, folderLabel);
  }, [ctx, composer, currentFolder, folders, labels, locale]);

  useEffect(() => correctRoleRoute(ctx), [ctx, currentFolder, folders]);
}
