// What every failed action does instead of undoing step by step: the service's state comes back.
import type { MailboxContext } from "../model/context";
import { invalidateFolder } from "../model/list-cache";
import { handleSearch, loadFolders, loadList } from "./loading";

export function rollbackAfterFailure(ctx: MailboxContext, folders: readonly string[]): void {
  invalidateFolder(ctx, ctx.get().currentFolder);
  for (const folder of folders) invalidateFolder(ctx, folder);
  const search = ctx.get().searchQuery.trim();
  if (search) void handleSearch(ctx, search);
  else void loadList(ctx, { background: true });
  void loadFolders(ctx);
}
