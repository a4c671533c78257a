import { useEffect, useLayoutEffect, useRef, useState, type ClipboardEvent, type KeyboardEvent } from "react";
import { translate } from "../../i18n";
import { hasExternalRecipient } from "../../kit/mail-text";
import { formatFileSize } from "../../kit/size-text";
import { useStore } from "../../base";
import { Glyph, GlyphMask } from "../../kit/Glyph";
import { useTooltip } from "../../kit/use-tooltip";
import type { ComposerProps } from "../../mailbox";
import { openWorkRequest } from "../../page/open-work";
import { sessionEndingEvent } from "../../page/page-events";
import { caretToStart, runEditorCommand } from "../editor/editor-commands";
import type { ComposerApi } from "../model/compose-api";
import { pasteInsertion } from "../model/compose-html";
import { createComposerSessions } from "../model/composer-sessions";
import {
  composeTitle,
  draftBodyHtml,
  forwardLeavesAttachments,
  quotesDesignedMail,
  startingField,
} from "../model/prefill";
import { EditorToolbar } from "./EditorToolbar";
import { RecipientField } from "./RecipientField";
import { SignatureMenu } from "./SignatureMenu";
import { TemplateMenu } from "./TemplateMenu";
import "../composer.css";

export interface ComposerPaneProps extends ComposerProps {
  /** What the composer asks of the service client. */
  api: ComposerApi;
}

const keyCommands: Record<string, string> = { b: "bold", i: "italic", u: "underline" };

const copyFields = [
  ["cc", "Cc", "Carbon copy"],
  ["bcc", "Bcc", "Blind carbon copy"],
] as const;

/** Writes a new message, a reply, a forward or an edited draft in place of the reading pane. */
export function Composer(props: ComposerPaneProps) {
  const { mode, prefill, user, onDiscard, api } = props;
  const editorRef = useRef<HTMLDivElement>(null);
  const subjectRef = useRef<HTMLInputElement>(null);
  const toRef = useRef<HTMLInputElement>(null);
  const fileRef = useRef<HTMLInputElement>(null);
  // Read when the message is kept: the profile may arrive after the composer opened.
  const emailRef = useRef(user?.email ?? "");
  emailRef.current = user?.email ?? "";
  const [sessions] = useState(() =>
    createComposerSessions(props, {
      api,
      log: console,
      editor: () => editorRef.current,
      email: () => emailRef.current,
    }),
  );
  const { compose, signing } = sessions;
  const state = useStore(compose.store);
  const { signatures, templates } = useStore(signing.store);
  const { to, cc, bcc, subject } = state.fields;
  const external = hasExternalRecipient([to, cc, bcc], user?.email ?? "");
  const signature = signing.currentSignature(external);
  useLayoutEffect(() => sessions.fillEditor(), [sessions]);

  useLayoutEffect(() => {
    const element = editorRef.current;
    if (mode === "draft" && element) element.innerHTML = draftBodyHtml(prefill as Record<string, unknown>);
  }, [mode, prefill]);

  useEffect(() => signing.applySignature(signature), [signing, signature]);

  // The copy line the user just asked for, which takes the focus as it appears.
  const [askedCopy, setAskedCopy] = useState<"cc" | "bcc" | null>(null);
  // Read once, like the rest of the prefill: the quote under the editor does not change.
  const [designedQuote] = useState(() => quotesDesignedMail(mode, prefill as Record<string, unknown>));

  // Writing starts in its field as soon as the composer is on screen, also when it appears after its
  // chunk arrived (outside the key press or click that opened it, whose effects would run at once).
  // After the first filling, whose caret in a quoting editor would take the focus there.
  const start = startingField(mode);
  useLayoutEffect(() => {
    const editor = editorRef.current;
    if (start === "body" && editor) {
      editor.focus();
      caretToStart(editor);
    } else (start === "to" ? toRef : subjectRef).current?.focus();
  }, []);

  useEffect(() => {
    sessions.open();
    // The page is about to reload or hand the user over: the message is kept before it goes.
    const keepForHandOver = (event: Event) => {
      const request = openWorkRequest(event);
      const work = compose.keep(request.reason);
      if (work) request.waitUntil(work);
    };
    window.addEventListener(sessionEndingEvent, keepForHandOver);
    return () => {
      window.removeEventListener(sessionEndingEvent, keepForHandOver);
      sessions.close();
    };
  }, [sessions, compose]);

  // The mail view closes the composer for a row or a toast opened, an account switched, another
  // view chosen: what was written is kept. A layout clean-up, so the editor is still there to read.
  useLayoutEffect(() => () => void compose.keep("leaving"), [compose]);

  const onEditorKey = (event: KeyboardEvent<HTMLDivElement>) => {
    if (!event.ctrlKey && !event.metaKey) return;
    if (event.key === "Enter") {
      event.preventDefault();
      void compose.sendComposed();
    } else if (Object.hasOwn(keyCommands, event.key)) {
      event.preventDefault();
      runEditorCommand(keyCommands[event.key]!);
    }
  };

  // Pasted HTML comes from any page or program; it enters the editor sanitized. A paste without
  // HTML is left to the editor, which inserts it as text.
  const onEditorPaste = (event: ClipboardEvent<HTMLDivElement>) => {
    const html = event.clipboardData.getData("text/html");
    if (!html) return;
    event.preventDefault();
    const insertion = pasteInsertion(html, event.clipboardData.getData("text/plain"));
    if (insertion) runEditorCommand(insertion.command, insertion.value);
  };

  const saveTitle = translate(state.saving ? "Saving…" : "Save draft");
  // The button goes with the composer once sent: the engine's own tooltip would stay behind.
  const sendTip = useTooltip(translate("Send (Ctrl+Enter)"));
  return (
    <div className="pane compose">
      <div className="pane-bar compose-header">
        <div className="compose-header__title">{translate(composeTitle(mode))}</div>
        <div className="compose-actions">
          <button
            type="button"
            className="rt-btn"
            title={saveTitle}
            aria-label={saveTitle}
            disabled={state.saving}
            onClick={() => void compose.saveDraftNow(false)}
          >
            {state.saving ? (
              <Glyph name="spinner" className="spinner-sm" />
            ) : (
              <GlyphMask name="pencil-square" className="icon-sm" />
            )}
          </button>
          <SignatureMenu signatures={signatures} external={external} onChoose={signing.chooseSignature} />
          <TemplateMenu templates={templates} onInsert={signing.insertTemplate} />
          <button
            type="button"
            className="btn btn--primary btn--sm compose-send"
            disabled={state.sending}
            onClick={() => void compose.sendComposed()}
            {...sendTip.anchor}
          >
            {state.sending ? (
              <>
                <Glyph name="spinner" className="spinner-sm" />
                {translate("Sending…")}
              </>
            ) : (
              translate("Send")
            )}
          </button>
          {sendTip.tooltip}
        </div>
      </div>
      {state.error && (
        <div className="compose-error" role="alert">
          {state.error}
        </div>
      )}
      <div className="compose-recipients">
        <RecipientField
          label={translate("To")}
          placeholder={translate("Recipients")}
          value={to}
          onChange={(text) => compose.setField("to", text)}
          inputRef={toRef}
          suggest={api.getRecipientSuggestions}
          trailing={
            <div className="compose-cc-toggle">
              {!state.showCc && (
                <button
                  type="button"
                  className="compose-cc-btn"
                  onClick={() => {
                    compose.revealCc();
                    setAskedCopy("cc");
                  }}
                >
                  Cc
                </button>
              )}
              {!state.showBcc && (
                <button
                  type="button"
                  className="compose-cc-btn"
                  onClick={() => {
                    compose.revealBcc();
                    setAskedCopy("bcc");
                  }}
                >
                  Bcc
                </button>
              )}
            </div>
          }
        />
        {copyFields.map(([name, label, placeholder]) =>
          state[name === "cc" ? "showCc" : "showBcc"] ? (
            <RecipientField
              key={name}
              label={translate(label)}
              placeholder={translate(placeholder)}
              value={state.fields[name]}
              onChange={(text) => compose.setField(name, text)}
              autoFocus={askedCopy === name}
              suggest={api.getRecipientSuggestions}
            />
          ) : null,
        )}
      </div>
      <label className="compose-subject">
        <span className="compose-subject__label">{translate("Subject")}</span>
        <input
          ref={subjectRef}
          className="compose-subject__input"
          placeholder={translate("Subject")}
          value={subject}
          onChange={(event) => compose.setField("subject", event.target.value)}
        />
      </label>
      <EditorToolbar editorRef={editorRef} />
      <div className="compose-body">
        <div className="compose-editor-wrap">
          <div
            ref={editorRef}
            className={designedQuote ? "compose-editor compose-editor--designed-quote" : "compose-editor"}
            contentEditable
            suppressContentEditableWarning
            role="textbox"
            aria-multiline="true"
            data-placeholder={translate("Write your message…")}
            onKeyDown={onEditorKey}
            onPaste={onEditorPaste}
            onInput={compose.noteEdit}
          />
        </div>
      </div>
      <div className="compose-footer">
        {forwardLeavesAttachments(mode, prefill as Record<string, unknown>) && (
          <p className="compose-note">
            {translate("The original message's attachments are not included in this forward.")}
          </p>
        )}
        {state.filesLeftOut && (
          <p className="compose-note" role="status">
            {translate("Attachments are not kept in drafts.")}
          </p>
        )}
        {state.files.length > 0 && (
          <div className="compose-files">
            {state.files.map((file, index) => (
              <div className="compose-file" key={index}>
                <GlyphMask name="paper-clip" className="icon-sm compose-file__icon" />
                <span className="compose-file__name">{file.name}</span>
                <span className="compose-file__size">{formatFileSize(file.size)}</span>
                <button
                  type="button"
                  className="compose-file__remove"
                  title={translate("Remove")}
                  aria-label={translate("Remove")}
                  onClick={() => compose.removeFile(index)}
                >
                  <GlyphMask name="x-mark" className="icon-xs" />
                </button>
              </div>
            ))}
          </div>
        )}
        <div className="compose-attach">
          <input
            ref={fileRef}
            type="file"
            multiple
            className="is-hidden"
            onChange={(event) => {
              compose.addFiles([...(event.target.files ?? [])]);
              // Cleared so choosing the same file again adds it again.
              event.target.value = "";
            }}
          />
          <button
            type="button"
            className="btn btn--ghost btn--sm compose-attach__btn"
            onClick={() => fileRef.current?.click()}
          >
            <GlyphMask name="paper-clip" className="icon-sm" />
            {translate("Attach files")}
          </button>
          <button
            type="button"
            className="btn btn--secondary btn--sm compose-cancel"
            onClick={() => {
              sessions.discard();
              onDiscard();
            }}
          >
            {translate("Cancel")}
          </button>
        </div>
      </div>
    </div>
  );
}
