// Signatures and templates while composing: which signature the body carries, the user's pick,
// and the template list. The body is read and written through the editor element itself.
import { createStateStore, type StateStore } from "../../base";
import type { ComposeMode } from "../../mailbox";
import type { Signature } from "../../service";
import type { ComposerApi } from "./compose-api";
import type { Template } from "./compose-api";
import {
  buildComposeBody,
  emptyLine,
  isPristineHtml,
  signatureBlock,
  signatureClass,
  signatureHtml,
} from "./signature-text";

export interface SignatureState {
  signatures: readonly Signature[];
  /** The picked signature's text, "" for "No signature", null while no pick was made. */
  pick: string | null;
  templates: readonly Template[];
}

export interface SignatureEditor {
  element(): HTMLElement | null;
  /** Runs an editing command at the caret. */
  run(command: string, value?: string): void;
  caretToStart(element: HTMLElement): void;
}

export interface SignatureSessionDeps {
  api: ComposerApi;
  mode: ComposeMode;
  editor: SignatureEditor;
  /** The reply or forward block under the new text ("" for none). */
  quote: string;
  subject(): string;
  setSubject(subject: string): void;
}

export interface SignatureSession {
  store: StateStore<SignatureState>;
  currentSignature(external: boolean): string | null;
  isEditorPristine(): boolean;
  /** The first filling of the editor, before the composer paints. */
  fillEditor(signature: string | null): void;
  applySignature(signature: string | null): void;
  chooseSignature(signature: Signature | null): void;
  insertTemplate(template: Template): void;
  /** Loads the lists; `onSignatures` runs once the service's signatures are known. */
  open(onSignatures: () => void): void;
  close(): void;
}

const quotingModes: readonly ComposeMode[] = ["reply", "reply_all", "forward"];

export function createSignatureSession(deps: SignatureSessionDeps): SignatureSession {
  const { api, mode, editor } = deps;
  const store = createStateStore<SignatureState>({ signatures: api.peekSignatures(), pick: null, templates: [] });
  const state = store.get;
  const patch = store.set;
  let lastWritten: string | null = null;
  let lastSource: string | null = null;
  let closed = false;

  function isEditorPristine(): boolean {
    const element = editor.element();
    return element !== null && isPristineHtml(element.innerHTML, lastWritten);
  }

  /**
   * Writes the body. A reply is written above the quote, so the first fill puts the caret at the
   * start. A later rewrite (the signature following the recipients) does so only while the editor
   * has the focus: placing a selection in it would pull the focus out of the field being typed in.
   */
  function write(html: string, first: boolean): void {
    const element = editor.element();
    if (!element) return;
    element.innerHTML = html;
    lastSource = html;
    // Compared later as the editor serialises it, which may differ from the text written.
    lastWritten = element.innerHTML;
    const focused = element.ownerDocument.activeElement === element;
    if (quotingModes.includes(mode) && (first || focused)) editor.caretToStart(element);
  }

  function applySignature(signature: string | null): void {
    if (mode === "draft" || !isEditorPristine()) return;
    const body = buildComposeBody(signature, deps.quote, mode === "new") || emptyLine;
    // The same body again would only parse a long quote anew and move the caret the user placed.
    if (body === lastSource) return;
    write(body, false);
  }

  return {
    store,
    currentSignature(external) {
      const { pick } = state();
      if (pick !== null) return pick === "" ? null : pick;
      return api.peekComposeSignature({ external });
    },
    isEditorPristine,
    fillEditor(signature) {
      if (mode === "draft") return;
      const body = buildComposeBody(signature, deps.quote, mode === "new");
      if (body) write(body, true);
    },
    applySignature,
    chooseSignature(signature) {
      const text = signature ? String(signature.body ?? "") : "";
      const pristine = isEditorPristine();
      patch({ pick: text });
      // An untouched body is rewritten by the change of the current signature.
      if (pristine) return;
      const element = editor.element();
      if (!element) return;
      const block = element.querySelector(`.${signatureClass}`);
      if (block) {
        if (text.trim()) block.innerHTML = signatureHtml(text);
        else block.remove();
      } else if (text.trim()) {
        element.insertAdjacentHTML("beforeend", signatureBlock(text));
      }
    },
    insertTemplate(template) {
      editor.element()?.focus();
      editor.run("insertText", String(template.body ?? ""));
      if (template.subject && deps.subject() === "") deps.setSubject(template.subject);
      patch({
        templates: state().templates.map((entry) =>
          entry === template ? { ...entry, usageCount: (entry.usageCount ?? 0) + 1 } : entry,
        ),
      });
      api.useTemplate(template.id).catch(() => undefined);
    },
    open(onSignatures) {
      closed = false;
      api
        .getTemplates()
        .then((list) => {
          if (!closed) patch({ templates: list ?? [] });
        })
        .catch(() => undefined);
      api
        .getSignatures()
        .then((list) => {
          if (!closed && Array.isArray(list)) patch({ signatures: list });
        })
        .catch(() => undefined);
      api
        .refreshSignatures()
        .then((list) => {
          if (closed) return;
          if (Array.isArray(list)) patch({ signatures: list });
          onSignatures();
        })
        .catch(() => undefined);
    },
    close() {
      closed = true;
    },
  };
}
