// Opening messages: by uid in a folder (from the cache first), by uuid with retries, closing, the
// reading pane's previous and next, and the desktop's open-mail request.
import type { MessageDetail, MessageSummary } from "../../service";
import { type MailboxContext, delay, isCancellation, logFailure, yieldToPaint } from "../model/context";
import { invalidateFolder } from "../model/list-cache";
import { rowFolder, rowFromMessage, rowMatches } from "../model/rows";
import { selectedIndex } from "../selectors";
import type { Uid } from "../model/types";
import { loadFolders, loadList, updateList } from "./loading";
import { adjustFolderUnread } from "./refresh";
import { syncUrl } from "./routes";

export const retryDelays: readonly number[] = [0, 400, 1000, 2000];

const markedRead = (rows: MessageSummary[], uid: Uid, folder: string, listFolder: string, uuid?: string) =>
  rows.map((row) =>
    rowMatches(row, uid, folder, listFolder) ? { ...row, isRead: true, ...(uuid ? { uuid } : {}) } : row,
  );

/** The first answer of the attempts; each waits its delay, and none starts once `alive` says no. */
async function attempt<T>(
  ctx: MailboxContext,
  delays: readonly number[],
  alive: () => boolean,
  fetch: () => Promise<T>,
): Promise<{ answer: T } | null> {
  let lastError: unknown = new Error("Failed to load message");
  for (const ms of delays) {
    await delay(ctx, ms);
    if (!alive()) return null;
    try {
      return { answer: await fetch() };
    } catch (error) {
      lastError = error;
    }
  }
  throw lastError;
}

async function loadThread(ctx: MailboxContext, uid: Uid, folder: string, current: () => boolean): Promise<void> {
  try {
    const thread = await ctx.deps.api.getThread(uid, folder);
    if (current()) ctx.set({ threadMessages: Array.isArray(thread) && thread.length > 1 ? thread : [] });
  } catch {
    if (current()) ctx.set({ threadMessages: [] });
  }
}

/** The cached copy of a message, unless what is cached is the service's failure marker. */
function peekCached(ctx: MailboxContext, uid: Uid, folder: string): MessageDetail | null {
  const cached = ctx.deps.api.peekCachedMessage(uid, folder);
  return cached && !cached.error ? cached : null;
}

export async function openMessage(
  ctx: MailboxContext,
  uid: Uid,
  folder?: string,
  { retry = false }: { retry?: boolean } = {},
): Promise<void> {
  const ticket = ++ctx.rt.gen.open;
  const current = () => ctx.rt.gen.open === ticket;
  const listFolder = ctx.get().currentFolder;
  const given = folder ?? listFolder;
  const messageFolder = given === "__favorites" ? listFolder : given;
  const row = ctx.get().messages.find((candidate) => rowMatches(candidate, uid, messageFolder, listFolder));
  const wasUnread = row !== undefined && row.isRead === false;
  // A message read before is shown in the same render as the selection, so its body goes to the
  // message frame in the click's own task. Only a message still to be fetched waits for the list's
  // paint first.
  const cached = peekCached(ctx, uid, messageFolder);
  ctx.set({
    selectedUid: uid,
    selectedFolder: messageFolder,
    composer: null,
    ...(cached ? { currentMessage: { ...cached, isRead: true }, messageLoading: false } : { messageLoading: true }),
  });
  if (wasUnread) {
    updateList(ctx, (rows) => markedRead(rows, uid, messageFolder, listFolder), 0, -1);
    adjustFolderUnread(ctx, messageFolder, -1);
  }
  const cachedShown = cached !== null;
  if (!cachedShown) await yieldToPaint(ctx);
  if (!current()) return;
  try {
    const result = await attempt(ctx, retry ? retryDelays : [0], current, async () => {
      const answer = await ctx.deps.api.getMessage(uid, messageFolder);
      if (!answer) throw new Error("Failed to load message");
      return answer;
    });
    if (!result || !current()) return;
    const answer = result.answer;
    if (answer.error) {
      // The service's own failure marker: shown, and nothing is made of it.
      ctx.set({ currentMessage: { error: true } });
      return;
    }
    // Loading ends with the answer, not with the thread fetched after it.
    ctx.set({ currentMessage: { ...answer, isRead: true }, messageLoading: false });
    const newlyRead = !wasUnread && answer.isRead === false;
    const matched = ctx
      .get()
      .messages.some((candidate) => rowMatches(candidate, uid, messageFolder, ctx.get().currentFolder));
    updateList(
      ctx,
      (rows) =>
        matched
          ? markedRead(rows, uid, messageFolder, ctx.get().currentFolder, answer.uuid)
          : [rowFromMessage(answer, messageFolder), ...rows],
      0,
      newlyRead ? -1 : 0,
    );
    if (newlyRead) adjustFolderUnread(ctx, messageFolder, -1);
    if (wasUnread || answer.isRead !== true) {
      ctx.deps.api.markRead(messageFolder, [uid], true).then(
        () => loadFolders(ctx),
        () => undefined,
      );
    }
    syncUrl(ctx, messageFolder, answer.uuid ?? "");
    if (retry) {
      invalidateFolder(ctx, messageFolder);
      void loadList(ctx, { background: true, folder: messageFolder });
    }
    await loadThread(ctx, uid, messageFolder, current);
  } catch (error) {
    // A cancelled read belongs to an account switch: nothing is wrong with this message.
    if (isCancellation(error)) return;
    logFailure(ctx, "Failed to load message", error);
    if (!current()) return;
    if (!cachedShown) ctx.set({ currentMessage: { error: true } });
    if (wasUnread || retry) {
      invalidateFolder(ctx, ctx.get().currentFolder);
      invalidateFolder(ctx, messageFolder);
      void loadList(ctx, { background: true, folder: messageFolder });
      void loadFolders(ctx);
    }
  } finally {
    if (current()) ctx.set({ messageLoading: false });
  }
}

/**
 * One run of the open by uuid; `alive` turns false when the run is superseded (the uuid or the list
 * loader changed, or the view went away).
 */
export async function openMessageByUuid(ctx: MailboxContext, alive: () => boolean): Promise<void> {
  const uuid = ctx.get().pendingUuid;
  if (!uuid) return;
  const ticket = ++ctx.rt.gen.open;
  const live = () => alive() && ctx.rt.gen.open === ticket;
  const hint = ctx.rt.openFolderHint || ctx.get().currentFolder;
  ctx.rt.openFolderHint = "";
  ctx.set({ messageLoading: true });
  try {
    const result = await attempt(ctx, retryDelays, live, async () => ctx.deps.api.getMessageByUuid(uuid, hint));
    if (!result || !live() || !result.answer) return;
    const answer: MessageDetail = result.answer;
    if (answer.error) {
      ctx.set({ currentMessage: { error: true }, pendingUuid: "" });
      return;
    }
    const messageFolder = typeof answer.folder === "string" && answer.folder ? answer.folder : hint;
    const wasUnread = answer.isRead === false;
    // The message is on screen: its loading ends here, before the run's own folder change supersedes it.
    ctx.set((state) => ({
      pendingUuid: "",
      currentFolder: messageFolder,
      selectedUid: answer.uid,
      selectedFolder: messageFolder,
      composer: null,
      currentMessage: { ...answer, isRead: true },
      messageLoading: false,
      ...(wasUnread ? { unreadCount: Math.max(0, state.unreadCount - 1) } : {}),
    }));
    if (wasUnread) adjustFolderUnread(ctx, messageFolder, -1);
    ctx.set((state) => {
      const matched = state.messages.some((row) => rowMatches(row, answer.uid, messageFolder, messageFolder));
      return {
        messages: matched
          ? markedRead(state.messages, answer.uid, messageFolder, messageFolder, answer.uuid)
          : [rowFromMessage(answer, messageFolder), ...state.messages],
      };
    });
    // Read on the service too, as an open by uid is: else the count bounces back after the hold.
    if (wasUnread) ctx.deps.api.markRead(messageFolder, [answer.uid], true).catch(() => undefined);
    syncUrl(ctx, messageFolder, answer.uuid || uuid);
    invalidateFolder(ctx, messageFolder);
    void loadList(ctx, { background: true, folder: messageFolder });
    void loadFolders(ctx);
    const threadTicket = ctx.rt.gen.open;
    await loadThread(ctx, answer.uid, messageFolder, () => ctx.rt.gen.open === threadTicket);
  } catch (error) {
    if (isCancellation(error)) return;
    logFailure(ctx, "Failed to load message URL", error);
    if (live()) ctx.set({ currentMessage: { error: true }, pendingUuid: "" });
  } finally {
    if (live()) ctx.set({ messageLoading: false });
  }
}

export function closeMessage(ctx: MailboxContext): void {
  ctx.rt.gen.open += 1;
  ctx.set({ pendingUuid: "", selectedUid: null, currentMessage: null, threadMessages: [], messageLoading: false });
  syncUrl(ctx, ctx.get().currentFolder);
}

export function navigate(ctx: MailboxContext, direction: "prev" | "next"): void {
  const state = ctx.get();
  const { messages, currentFolder } = state;
  const index = selectedIndex(state);
  const target = messages[direction === "next" ? index + 1 : index - 1];
  if (index + (direction === "next" ? 1 : -1) < 0 || !target) return;
  void openMessage(ctx, target.uid, rowFolder(target, currentFolder));
}

export interface OpenMailRequest {
  folder?: unknown;
  uuid?: unknown;
  uid?: unknown;
}

export function onOpenMail(ctx: MailboxContext, detail: OpenMailRequest | null | undefined): void {
  const folder = typeof detail?.folder === "string" && detail.folder ? detail.folder : "INBOX";
  const uuid = typeof detail?.uuid === "string" ? detail.uuid : "";
  ctx.set({ view: "mail", composer: null, currentFolder: folder, page: 1 });
  ctx.rt.openFolderHint = folder;
  invalidateFolder(ctx, folder);
  const uid = detail?.uid;
  if (uid !== null && uid !== undefined && Number.isFinite(Number(uid))) {
    void openMessage(ctx, Number(uid), folder, { retry: true });
    return;
  }
  if (uuid) ctx.set({ pendingUuid: uuid });
}
