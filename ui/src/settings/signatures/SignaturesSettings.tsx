import { useEffect } from "react";
import { translate, useLocale } from "../../i18n";
import { usePage } from "../../base";
import type { SettingsApi } from "../settings-api";
import { ToggleSwitch } from "../../kit/ToggleSwitch";
import { createSignaturesOps, type SignaturesOps, type SignaturesState } from "./signatures-ops";
import { signatureNameMaxLength, type DefaultKind } from "./signature-form";
import { CardHead } from "../../kit/CardHead";
import { Field } from "../../kit/Field";
import { EditorActions, ListBody, RowButton } from "../card-parts";
import { LoadFailedNote } from "../LoadFailedNote";
import { loadFailedText } from "../page-load";

function DefaultSelect({
  kind,
  label,
  hint,
  state,
  ops,
}: {
  kind: DefaultKind;
  label: string;
  hint: string;
  state: SignaturesState;
  ops: SignaturesOps;
}) {
  const id = `signature-default-${kind}`;
  const value = state.defaults[kind];
  return (
    <div className="field">
      <label className="field__label" htmlFor={id}>
        {label}
      </label>
      <select
        id={id}
        className="input"
        value={value === null ? "" : String(value)}
        disabled={state.load !== "loaded"}
        onChange={(event) => void ops.changeDefault(kind, event.target.value)}
      >
        <option value="">{translate("Use the default signature")}</option>
        {state.list.map((signature) => (
          <option key={signature.id} value={String(signature.id)}>
            {signature.name}
          </option>
        ))}
      </select>
      <span className="field__hint">{hint}</span>
    </div>
  );
}

export function SignaturesSettings({ api }: { api: SettingsApi }) {
  useLocale();
  const [state, ops] = usePage(() => createSignaturesOps(api));
  useEffect(() => ops.load(), [ops]);
  const editing = state.editedId !== null;
  const count = state.list.length;
  const locked = state.load !== "loaded";

  return (
    <>
      <section className="set-card">
        <CardHead
          title={translate("Default signatures")}
          desc={translate(
            "Pick which sign-off is added automatically. Mail to people on your own domain counts as internal; one recipient anywhere else makes the message external.",
          )}
        />
        <div className="set-card__body">
          <DefaultSelect
            kind="internalId"
            label={translate("Default internal signature")}
            hint={translate("Used when every recipient shares your domain.")}
            state={state}
            ops={ops}
          />
          <DefaultSelect
            kind="externalId"
            label={translate("Default external signature")}
            hint={translate("Used as soon as one recipient is outside your domain.")}
            state={state}
            ops={ops}
          />
          {state.load === "failed" ? <LoadFailedNote text={loadFailedText()} onRetry={ops.load} /> : null}
          {state.error ? <span className="set-note set-note--error">{state.error}</span> : null}
        </div>
      </section>

      <section className="set-card">
        <CardHead
          title={editing ? translate("Edit signature") : translate("New signature")}
          desc={translate("Keep separate sign-offs for different kinds of mail.")}
        />
        <div className="set-card__body">
          <Field label={translate("Name")}>
            <input
              type="text"
              className="input"
              placeholder={translate("e.g. Client-facing")}
              maxLength={signatureNameMaxLength}
              disabled={locked}
              value={state.form.name}
              onChange={(event) => ops.editForm({ name: event.target.value })}
            />
          </Field>
          <Field label={translate("Content")}>
            <textarea
              className="input input--textarea"
              disabled={locked}
              rows={4}
              placeholder={translate("Best regards,\nYour Name")}
              value={state.form.body}
              onChange={(event) => ops.editForm({ body: event.target.value })}
            />
          </Field>
          <ToggleSwitch
            checked={state.form.isDefault}
            disabled={locked}
            onChange={(event) => ops.editForm({ isDefault: event.target.checked })}
            title={translate("Use as default")}
            desc={translate("Added automatically unless an internal or external default above applies.")}
          />
        </div>
        <div className="set-card__foot">
          {state.formError ? (
            <span className="set-note set-note--error" role="alert">
              {state.formError}
            </span>
          ) : null}
          <span className="set-card__hint">
            {count === 1
              ? translate("{count} signature saved.", { count })
              : translate("{count} signatures saved.", { count })}
          </span>
          <EditorActions editing={editing} onCancel={ops.cancel}>
            <button
              type="button"
              className="btn btn--primary btn--md"
              disabled={locked || state.saving || state.form.name.trim() === ""}
              onClick={() => void ops.save()}
            >
              {editing ? translate("Update") : translate("Add signature")}
            </button>
          </EditorActions>
        </div>
      </section>

      <section className="set-card">
        <CardHead title={translate("Saved signatures")} />
        <ListBody
          empty={
            count === 0
              ? {
                  icon: "pencil-square",
                  title: translate("No signatures yet"),
                  text: translate("Your saved sign-offs will appear here."),
                }
              : null
          }
        >
          {state.list.map((signature) => (
            <li key={signature.id} className="set-row">
              <div className="set-row__body">
                <div className="set-row__title">
                  {signature.name}
                  {signature.isDefault === true ? (
                    <span className="chip chip--accent set-row__tag">{translate("Default")}</span>
                  ) : null}
                </div>
                <div className="set-row__pre">{signature.body}</div>
              </div>
              <div className="set-row__actions">
                <RowButton
                  icon="pencil-square"
                  title={translate("Edit signature")}
                  onClick={() => ops.edit(signature)}
                />
                <RowButton
                  icon="x-mark"
                  title={translate("Delete signature")}
                  danger
                  disabled={state.load !== "loaded"}
                  onClick={() => void ops.remove(signature)}
                />
              </div>
            </li>
          ))}
        </ListBody>
      </section>
    </>
  );
}
