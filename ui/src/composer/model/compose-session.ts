// One composing task: its fields, files, draft id and the save and send path, as a store the
// components read. The editor's content is not state here: it is read through `readEditor`.
import { createStateStore, type StateStore } from "../../base";
import { StallError, withinStallBound } from "../../kit/stall-bound";
import type { HandOverReason } from "../../page/open-work";
import { errorText } from "../../service";
import { translate } from "../../i18n";
import type { ComposeMode } from "../../mailbox";
import type { ComposerApi, ComposerLog } from "./compose-api";
import { prefillFields, type ComposeFields } from "./prefill";
import type { DraftFileMarks } from "./drafts-without-files";
import { draftRecord, sendForm, type DraftId, type EditorContent } from "./outgoing";

export const autosaveIntervalMs = 30_000;
/**
 * A send carries files and may upload for long on a slow line, so the bound is wide; past it the
 * composer looks in Sent, says the message may still go out, and keeps listening for the answer
 * (nothing is resent by itself).
 */
export const sendStallBoundMs = 600_000;
/** The service refuses a message whose attachments together pass this size. */
export const attachmentLimitBytes = 25 * 1024 * 1024;

export interface ComposeState {
  fields: ComposeFields;
  showCc: boolean;
  showBcc: boolean;
  sending: boolean;
  saving: boolean;
  error: string;
  draftId: DraftId | null;
  files: readonly File[];
  /** The draft on the service went without files that were attached: drafts carry none. */
  filesLeftOut: boolean;
}

export interface SessionTimers {
  setInterval(run: () => void, ms: number): unknown;
  setTimeout(run: () => void, ms: number): unknown;
  clearInterval(handle: unknown): void;
  /** One turn of the event loop, so a busy state paints before the request goes. */
  yieldOnce(): Promise<void>;
}

export interface ComposeSessionDeps {
  api: ComposerApi;
  log: ComposerLog;
  mode: ComposeMode;
  prefill: Record<string, unknown>;
  folder: string;
  readEditor: () => EditorContent;
  /**
   * The account that writes the message; its drafts, its send and its Sent check go as that
   * account even when another one is shown by then. The active account's when absent.
   */
  account?: string;
  onDone: (result?: { removedDraftId?: DraftId }) => void;
  /**
   * The answer to a send whose composer was closed meanwhile, or that came after the composer
   * stopped waiting for it. `onDone` would close whatever composer is open by then, so a closed
   * composer's answer only reports itself through here (`stillOpen` false).
   */
  onLateOutcome?: (outcome: LateOutcome) => void;
  /** Keeps what was written, locally and at once, when the composer goes without Send or Cancel. */
  putAside?: (message: PutAsideMessage, reason: HandOverReason) => void;
  /** Remembers which drafts were saved while files were attached, for when they are opened again. */
  draftFiles?: DraftFileMarks;
  timers?: SessionTimers;
  now?: () => number;
}

export interface LateOutcome {
  sent: boolean;
  error: string;
  removedDraftId?: DraftId;
  /** Whether the composer that sent it is still on screen (and has just been closed by `onDone`). */
  stillOpen: boolean;
}

export interface PutAsideMessage {
  fields: ComposeFields;
  draftId: DraftId | null;
  htmlBody: string;
}

export const browserTimers: SessionTimers = {
  setInterval: (run, ms) => window.setInterval(run, ms),
  setTimeout: (run, ms) => window.setTimeout(run, ms),
  clearInterval: (handle) => window.clearInterval(handle as number),
  yieldOnce: () => new Promise((resolve) => window.setTimeout(resolve, 0)),
};

export interface ComposeSession {
  store: StateStore<ComposeState>;
  setField(name: keyof ComposeFields, value: string): void;
  revealCc(): void;
  revealBcc(): void;
  addFiles(files: readonly File[]): void;
  removeFile(index: number): void;
  saveDraftNow(automatic: boolean): Promise<void>;
  sendComposed(): Promise<void>;
  /** The user changed the body (typing, pasting, a template). */
  noteEdit(): void;
  /**
   * The composer is about to go without Send or Cancel: what was written is put aside, and saved as
   * a draft unless its session ended. The promise (null: nothing to wait for) settles once the
   * draft, or a send under way, has its answer.
   */
  keep(reason: HandOverReason): Promise<unknown> | null;
  /** Cancel: nothing is kept. */
  discard(): void;
  /** Starts the automatic save when the composer shows (again: a remount shows it once more). */
  open(): void;
  /** Stops the automatic save for good. */
  close(): void;
}

export function initialComposeState(
  mode: ComposeMode,
  prefill: Record<string, unknown>,
  draftFiles?: DraftFileMarks,
): ComposeState {
  const fields = prefillFields(mode, prefill);
  const draftId = mode === "draft" ? ((prefill.id as DraftId | undefined) ?? null) : null;
  const filesLeftOut = draftId !== null && (draftFiles?.has(draftId) ?? false);
  return {
    fields,
    showCc: fields.cc !== "",
    showBcc: fields.bcc !== "",
    sending: false,
    saving: false,
    error: "",
    draftId,
    files: [],
    filesLeftOut,
  };
}

export function createComposeSession(deps: ComposeSessionDeps): ComposeSession {
  const { api, log, mode, prefill, account } = deps;
  const timers = deps.timers ?? browserTimers;
  const now = deps.now ?? Date.now;
  const store = createStateStore(initialComposeState(mode, prefill, deps.draftFiles));
  const state = store.get;
  const patch = store.set;

  let autosave: unknown = null;
  let closed = false;
  // Whether the composer is on screen: false once it was closed, until it shows again.
  let shown = false;
  let sent = false;
  let discarded = false;
  // Changes the user made, and how many of them the last save that answered holds.
  let edits = 0;
  let savedEdits = 0;
  // What was put aside and why, while it is: a later save puts the draft's id with it. The editor
  // is read once, when the message is kept: the composer may be gone by the time the save runs.
  let kept: { reason: HandOverReason; content: EditorContent } | null = null;
  let sendRun: Promise<void> | null = null;
  // Saves run one after another: a second save waits for the first, so it carries the id the
  // first one was given instead of creating a second draft.
  let saveChain: Promise<void> = Promise.resolve();

  function restartAutosave(): void {
    if (autosave !== null) timers.clearInterval(autosave);
    autosave = closed ? null : timers.setInterval(() => void saveDraftNow(true), autosaveIntervalMs);
  }

  function stopAutosave(): void {
    closed = true;
    if (autosave !== null) timers.clearInterval(autosave);
    autosave = null;
  }

  function putAside(): void {
    if (!kept) return;
    const { fields, draftId } = state();
    deps.putAside?.({ fields, draftId, htmlBody: kept.content.html }, kept.reason);
  }

  async function runSave(automatic: boolean, keptContent?: EditorContent): Promise<void> {
    // Once the message is sent, a save still waiting would bring its draft back.
    if (sent || (closed && automatic)) return;
    const holds = edits;
    const content = keptContent ?? deps.readEditor();
    const withFiles = state().files.length > 0;
    const answer = await api.saveDraft(draftRecord(state().draftId, state().fields, content, !automatic), account);
    savedEdits = Math.max(savedEdits, holds);
    const id = answer?.id;
    const saved = state().draftId ?? id ?? null;
    // A later save without files leaves the mark: the files are still missing from the draft.
    if (withFiles && saved !== null && !sent) {
      deps.draftFiles?.mark(saved);
      patch({ filesLeftOut: true });
    }
    if (id !== undefined && id !== null && state().draftId === null) {
      patch({ draftId: id });
      restartAutosave();
      if (kept) {
        // Still on screen (a reload that has not come yet): what this save sent is the newest.
        if (shown) kept.content = content;
        putAside();
      }
    }
  }

  function queueSave(automatic: boolean, keptContent?: EditorContent): Promise<void> {
    const run = saveChain.then(() => runSave(automatic, keptContent));
    saveChain = run.catch(() => undefined);
    return run;
  }

  async function saveDraftNow(automatic: boolean): Promise<void> {
    if (!automatic) {
      patch({ saving: true });
      await timers.yieldOnce();
    }
    try {
      await queueSave(automatic);
    } catch (failure) {
      if (!automatic) log.error("Save draft failed", failure);
    } finally {
      if (!automatic) patch({ saving: false });
    }
  }

  /** `confirmedLate`: the composer had stopped waiting, so its closing is said above the pane. */
  async function finishSent(confirmedLate = false): Promise<void> {
    if (sent) return;
    sent = true;
    stopAutosave();
    // The draft to delete is only known once a save in flight has answered.
    await saveChain;
    const removed = state().draftId ?? (mode === "draft" ? ((prefill.id as DraftId | undefined) ?? null) : null);
    if (removed !== null) {
      deps.draftFiles?.forget(removed);
      try {
        await api.deleteDraft(removed, account);
      } catch (failure) {
        log.error("Failed to delete draft after send", failure);
      }
    }
    const result = removed !== null ? { removedDraftId: removed } : undefined;
    if (!shown) {
      deps.onLateOutcome?.({ sent: true, error: "", ...result, stillOpen: false });
      return;
    }
    if (result) deps.onDone(result);
    else deps.onDone();
    if (confirmedLate) deps.onLateOutcome?.({ sent: true, error: "", ...result, stillOpen: true });
  }

  function sendFailed(error: string): void {
    if (shown) patch({ error });
    // A message that was kept is offered back as it is, which says it was not sent.
    else if (kept === null) deps.onLateOutcome?.({ sent: false, error, stillOpen: false });
  }

  // The send went on past the bound. Its answer still counts when it comes: a success is the
  // message sent (said above the pane, since the composer closes), a refusal is shown as usual.
  function followLateAnswer(request: Promise<{ ok: boolean }>): void {
    request.then(
      async (answer) => {
        if (sent) return;
        if (!answer.ok) {
          sendFailed(translate("Failed to send message."));
          return;
        }
        await finishSent(true);
      },
      (failure: unknown) => {
        if (sent) return;
        log.error("Send failed", failure);
        sendFailed(errorText(failure, "Failed to send message."));
      },
    );
  }

  // Before Send is offered again, Sent is asked whether the message went out after all.
  async function checkUnconfirmedSend(since: number): Promise<void> {
    patch({ error: translate("The service has not confirmed the send yet. Checking Sent…") });
    const { subject, to } = state().fields;
    const found = await api.wasSent({ subject, to, since }, account).catch(() => false);
    if (sent) return;
    if (found) {
      await finishSent(true);
      return;
    }
    sendFailed(
      translate(
        "The service has not confirmed the send. The message may still be sent: look in Sent before you send it again.",
      ),
    );
  }

  async function runSend(): Promise<void> {
    patch({ error: "", sending: true });
    const since = now();
    try {
      await timers.yieldOnce();
      const form = sendForm(state().fields, deps.readEditor(), { mode, folder: deps.folder, prefill }, state().files);
      const request = api.sendMessage(form, account);
      try {
        const answer = await withinStallBound(request, sendStallBoundMs, timers.setTimeout);
        if (answer.ok) await finishSent();
        else sendFailed(translate("Failed to send message."));
      } catch (failure) {
        if (!(failure instanceof StallError)) throw failure;
        followLateAnswer(request);
        await checkUnconfirmedSend(since);
      }
    } catch (failure) {
      log.error("Send failed", failure);
      sendFailed(errorText(failure, "Failed to send message."));
    } finally {
      patch({ sending: false });
    }
  }

  async function sendComposed(): Promise<void> {
    if (state().sending || sent) return;
    if (state().fields.to.trim() === "") {
      patch({ error: translate("Please specify at least one recipient.") });
      return;
    }
    const run = runSend();
    sendRun = run;
    try {
      await run;
    } finally {
      if (sendRun === run) sendRun = null;
    }
  }

  function noteEdit(): void {
    edits += 1;
  }

  return {
    store,
    setField(name, value) {
      if (state().fields[name] === value) return;
      noteEdit();
      patch({ fields: { ...state().fields, [name]: value }, ...(name === "to" ? { error: "" } : {}) });
      restartAutosave();
    },
    revealCc: () => patch({ showCc: true }),
    revealBcc: () => patch({ showBcc: true }),
    addFiles(files) {
      const total = [...state().files, ...files].reduce((sum, file) => sum + file.size, 0);
      const tooLarge = translate("Attachments are too large (limit 25 MB).");
      if (total > attachmentLimitBytes) {
        patch({ error: tooLarge });
        return;
      }
      // The size refusal was about earlier files; files that fit take it away.
      patch({ files: [...state().files, ...files], ...(state().error === tooLarge ? { error: "" } : {}) });
    },
    removeFile: (index) => patch({ files: state().files.filter((_file, at) => at !== index) }),
    saveDraftNow,
    sendComposed,
    noteEdit,
    keep(reason) {
      if (sent || discarded || (edits === 0 && sendRun === null)) return null;
      const content = deps.readEditor();
      // A message put aside because its session ended stays that: no later keeping can save it.
      kept = { reason: kept?.reason === "session-ended" ? "session-ended" : reason, content };
      putAside();
      // A send under way decides: once it is answered the message is sent and nothing is kept.
      if (sendRun !== null) return sendRun;
      // A session that ended can save nothing; a draft that holds every change needs no new save.
      if (kept.reason === "session-ended" || edits === savedEdits) return null;
      return queueSave(false, content).catch((failure: unknown) => log.error("Save draft failed", failure));
    },
    discard() {
      discarded = true;
      stopAutosave();
    },
    open() {
      shown = true;
      if (sent) return;
      closed = false;
      restartAutosave();
    },
    close() {
      shown = false;
      stopAutosave();
    },
  };
}
