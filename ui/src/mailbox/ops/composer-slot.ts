// The composer slot of the mail view, and the user record the settings view saves.
import type { MessageSummary } from "../../service";
import type { MailboxContext } from "../model/context";
import { peekAccounts } from "../model/initial";
import type { ComposeMode, MailUser } from "../model/types";

export function openComposer(ctx: MailboxContext, mode: ComposeMode = "new", prefill: object = {}): void {
  ctx.set({ view: "mail", composer: { mode, prefill }, selectedUid: null });
  if (mode === "new" && ctx.deps.location.path() !== "/compose") ctx.deps.location.push("/compose");
}

export function editDraft(ctx: MailboxContext, row: MessageSummary): void {
  ctx.set({ composer: { mode: "draft", prefill: row }, selectedUid: null });
}

export function closeComposer(ctx: MailboxContext): void {
  ctx.set({ composer: null });
  if (ctx.deps.location.path() === "/compose") ctx.deps.location.push("/inbox");
}

export function saveUser(ctx: MailboxContext, user: MailUser): void {
  ctx.set({ user });
  ctx.deps.api.persistUser(user);
  ctx.set({ accounts: peekAccounts(ctx.deps.api) });
}
