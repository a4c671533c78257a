// One composing task: its fields, files, draft id and the save and send path, as a store the
// components read. The editor's content is not state here: it is read through `readEditor`.
import { createStateStore, type StateStore } from "../../base";
import { errorText } from "../../service";
import { translate } from "../../i18n";
import type { ComposeMode } from "../../mailbox";
import type { ComposerApi, ComposerLog } from "./compose-api";
import { prefillFields, type ComposeFields } from "./prefill";
import { draftRecord, sendForm, type DraftId, type EditorContent } from "./outgoing";

export const autosaveIntervalMs = 30_000;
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
}

export interface SessionTimers {
  setInterval(run: () => void, ms: number): unknown;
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
  onDone: (result?: { removedDraftId?: DraftId }) => void;
  timers?: SessionTimers;
}

export const browserTimers: SessionTimers = {
  setInterval: (run, ms) => window.setInterval(run, ms),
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
  /** Starts the automatic save when the composer shows (again: a remount shows it once more). */
  open(): void;
  /** Stops the automatic save for good. */
  close(): void;
}

export function initialComposeState(mode: ComposeMode, prefill: Record<string, unknown>): ComposeState {
  const fields = prefillFields(mode, prefill);
  const draftId = mode === "draft" ? ((prefill.id as DraftId | undefined) ?? null) : null;
  return { fields, showCc: fields.cc !== "", showBcc: fields.bcc !== "", sending: false, saving: false, error: "", draftId, files: [] };
}

export function createComposeSession(deps: ComposeSessionDeps): ComposeSession {
  const { api, log, mode, prefill } = deps;
  const timers = deps.timers ?? browserTimers;
  const store = createStateStore(initialComposeState(mode, prefill));
  const state = store.get;
  const patch = store.set;

  let autosave: unknown = null;
  let closed = false;
  let sent = false;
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

  async function runSave(automatic: boolean): Promise<void> {
    // Once the message is sent, a save still waiting would bring its draft back.
    if ((closed || sent) && automatic) return;
    const answer = await api.saveDraft(draftRecord(state().draftId, state().fields, deps.readEditor(), !automatic));
    const id = answer?.id;
    if (id !== undefined && id !== null && state().draftId === null) {
      patch({ draftId: id });
      restartAutosave();
    }
  }

  async function saveDraftNow(automatic: boolean): Promise<void> {
    if (!automatic) {
      patch({ saving: true });
      await timers.yieldOnce();
    }
    const run = saveChain.then(() => runSave(automatic));
    saveChain = run.catch(() => undefined);
    try {
      await run;
    } catch (failure) {
      if (!automatic) log.error("Save draft failed", failure);
    } finally {
      if (!automatic) patch({ saving: false });
    }
  }

  async function finishSent(): Promise<void> {
    sent = true;
    stopAutosave();
    // The draft to delete is only known once a save in flight has answered.
    await saveChain;
    const removed = state().draftId ?? (mode === "draft" ? ((prefill.id as DraftId | undefined) ?? null) : null);
    if (removed !== null) {
      try {
        await api.deleteDraft(removed);
      } catch (failure) {
        log.error("Failed to delete draft after send", failure);
      }
      deps.onDone({ removedDraftId: removed });
    } else {
      deps.onDone();
    }
  }

  async function sendComposed(): Promise<void> {
    if (state().sending) return;
    if (state().fields.to.trim() === "") {
      patch({ error: translate("Please specify at least one recipient.") });
      return;
    }
    patch({ error: "", sending: true });
    try {
      await timers.yieldOnce();
      const form = sendForm(state().fields, deps.readEditor(), { mode, folder: deps.folder, prefill }, state().files);
      const answer = await api.sendMessage(form);
      if (answer.ok) await finishSent();
      else patch({ error: translate("Failed to send message.") });
    } catch (failure) {
      log.error("Send failed", failure);
      patch({ error: errorText(failure, "Failed to send message.") });
    } finally {
      patch({ sending: false });
    }
  }

  return {
    store,
    setField(name, value) {
      if (state().fields[name] === value) return;
      patch({ fields: { ...state().fields, [name]: value }, ...(name === "to" ? { error: "" } : {}) });
      restartAutosave();
    },
    revealCc: () => patch({ showCc: true }),
    revealBcc: () => patch({ showBcc: true }),
    addFiles(files) {
      const total = [...state().files, ...files].reduce((sum, file) => sum + file.size, 0);
      if (total > attachmentLimitBytes) {
        patch({ error: translate("Attachments are too large (limit 25 MB).") });
        return;
      }
      patch({ files: [...state().files, ...files] });
    },
    removeFile: (index) => patch({ files: state().files.filter((_file, at) => at !== index) }),
    saveDraftNow,
    sendComposed,
    open() {
      if (sent) return;
      closed = false;
      restartAutosave();
    },
    close: stopAutosave,
  };
}
