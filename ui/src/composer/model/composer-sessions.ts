// One composer's sessions, built once as it opens: the message with its save and send path
// (compose-session.ts), its signature and templates (signature-session.ts), and the keeping of what
// was written when the composer goes without Send or Cancel (kept-messages.ts), which both share.
import { getLocale, translate } from "../../i18n";
import { hasExternalRecipient } from "../../kit/mail-text";
import type { ComposerProps } from "../../mailbox";
import type { MessageDetail } from "../../service";
import { caretToStart, editorText, runEditorCommand } from "../editor/editor-commands";
import type { ComposerApi, ComposerLog } from "./compose-api";
import { cleanComposeHtml } from "./compose-html";
import { createComposeSession, type ComposeSession } from "./compose-session";
import { draftFileMarks } from "./drafts-without-files";
import { forgetKeptMessage, keepMessage, markStillOpen } from "./kept-messages";
import { reportLateSend } from "./late-sends";
import { buildQuote } from "./quote";
import { createSignatureSession, type SignatureSession } from "./signature-session";

export interface ComposerSessionsDeps {
  api: ComposerApi;
  log: ComposerLog;
  /** The editor element, once it is on screen. */
  editor(): HTMLElement | null;
  /** The user's address as it is now: the profile may arrive after the composer opened. */
  email(): string;
}

export interface ComposerSessions {
  compose: ComposeSession;
  signing: SignatureSession;
  /** Whether a recipient is outside the user's domain, as the fields are now. */
  external(): boolean;
  /** The first filling of the editor, before the composer paints; later calls leave it alone. */
  fillEditor(): void;
  /** The composer shows: the automatic save runs, and the signature follows the lists once loaded. */
  open(): void;
  /** The composer is gone: its sessions stop, and what it kept, if anything, may be offered back. */
  close(): void;
  /** Cancel: nothing is kept, and a keeping made earlier by this composer is forgotten. */
  discard(): void;
}

export function createComposerSessions(props: ComposerProps, deps: ComposerSessionsDeps): ComposerSessions {
  const { mode, folder, onDone, onLateSend } = props;
  const { api, editor, email } = deps;
  const prefill = props.prefill as Record<string, unknown>;
  // The mailbox shown when the composer opens writes the message, whichever is shown later.
  const account = api.activeAccountId() ?? undefined;
  // One keeping per composer: saving the draft afterwards only adds its id to what was kept.
  let keptAt: number | null = null;
  let filled = false;
  const forgetOwnKeeping = () => {
    if (account !== undefined && keptAt !== null) forgetKeptMessage(account, keptAt);
  };

  const compose = createComposeSession({
    api,
    log: deps.log,
    mode,
    prefill,
    folder,
    ...(account === undefined ? {} : { account, draftFiles: draftFileMarks(account) }),
    readEditor: () => {
      const element = editor();
      return element
        ? { html: cleanComposeHtml(element.innerHTML), text: editorText(element) }
        : { html: "", text: "" };
    },
    onDone: (result) => {
      forgetOwnKeeping();
      onDone(result);
    },
    onLateOutcome: ({ sent, error, removedDraftId, stillOpen }) => {
      reportLateSend({ sent, error, email: email() });
      if (!sent) return;
      forgetOwnKeeping();
      // The shown lists are another mailbox's once the account was switched: nothing of theirs
      // is dropped or reloaded for this send.
      if (!stillOpen && api.activeAccountId() === (account ?? null)) {
        onLateSend?.(removedDraftId !== undefined ? { removedDraftId } : undefined);
      }
    },
    putAside: ({ fields, draftId, htmlBody }, reason) => {
      if (account === undefined) return;
      if (keptAt === null) {
        keptAt = Date.now();
        markStillOpen(keptAt, true);
      }
      keepMessage({ accountId: account, email: email(), reason, keptAt, fields, htmlBody, draftId });
    },
  });
  const signing = createSignatureSession({
    api,
    mode,
    editor: { element: editor, run: runEditorCommand, caretToStart },
    quote: buildQuote(mode, prefill as MessageDetail, { t: translate, locale: getLocale() }),
    subject: () => compose.store.getSnapshot().fields.subject,
    setSubject: (subject) => compose.setField("subject", subject),
  });

  const external = () => {
    const { to, cc, bcc } = compose.store.get().fields;
    return hasExternalRecipient([to, cc, bcc], email());
  };

  return {
    compose,
    signing,
    external,
    fillEditor() {
      if (filled) return;
      filled = true;
      signing.fillEditor(signing.currentSignature(external()));
    },
    open() {
      compose.open();
      signing.open(() => signing.applySignature(signing.currentSignature(external())));
    },
    close() {
      compose.close();
      signing.close();
      if (keptAt !== null) markStillOpen(keptAt, false);
    },
    discard() {
      compose.discard();
      forgetOwnKeeping();
    },
  };
}
