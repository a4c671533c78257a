import { useEffect, useMemo } from "react";
import { translate, useLocale } from "../../i18n";
import { folderLabel } from "../../mailbox";
import type { Filter, Folder } from "../../service";
import { usePage } from "../../base";
import { DeleteDialog } from "../DeleteDialog";
import type { SettingsApi } from "../settings-api";
import { isValidRule, labelActionValue, moveTargets, ruleActions, ruleFields, ruleMatchTypes } from "./rule-form";
import { ruleSentence } from "./rule-sentence";
import { createRulesOps, type RulesOps, type RulesState } from "./rules-ops";
import { CardHead } from "../../kit/CardHead";
import { Field } from "../../kit/Field";
import { EditorActions, ListBody, RowButton } from "../card-parts";
import { LoadFailedNote } from "../LoadFailedNote";
import { loadFailedText } from "../page-load";

const choices = (table: readonly { value: string; label: string }[]) =>
  table.map((entry) => (
    <option key={entry.value} value={entry.value}>
      {translate(entry.label)}
    </option>
  ));

function TargetControl({ state, ops }: { state: RulesState; ops: RulesOps }) {
  const { form } = state;
  const locked = state.load !== "loaded";
  const pick = (actionValue: string) => ops.editForm({ actionValue });
  if (form.action === "move") {
    return (
      <select
        className="input"
        disabled={locked}
        value={form.actionValue}
        onChange={(event) => pick(event.target.value)}
      >
        {state.targets.length === 0 ? <option value="">{translate("No folders available")}</option> : null}
        {state.targets.map((folder) => (
          <option key={folder.name} value={folder.name}>
            {folderLabel(folder)}
          </option>
        ))}
      </select>
    );
  }
  if (form.action === "label") {
    return (
      <select
        className="input"
        disabled={locked}
        value={form.actionValue}
        onChange={(event) => pick(event.target.value)}
      >
        {state.labels.length === 0 ? <option value="">{translate("No labels available")}</option> : null}
        {state.labels.map((label) => (
          <option key={label.id} value={labelActionValue(label)}>
            {label.name}
          </option>
        ))}
      </select>
    );
  }
  if (form.action === "forward") {
    return (
      <input
        type="text"
        className="input"
        disabled={locked}
        placeholder={translate("Email")}
        value={form.actionValue}
        onChange={(event) => pick(event.target.value)}
      />
    );
  }
  return null;
}

function Sentence({ filter, state }: { filter: Filter; state: RulesState }) {
  const sentence = ruleSentence(filter, state.labels, folderLabel);
  return (
    <>
      {translate("If")} <strong>{translate(sentence.field)}</strong> {translate(sentence.matchType)}
      {" “"}
      {sentence.value}
      {"” →"} {translate(sentence.action)} {sentence.target}
    </>
  );
}

export function RulesSettings({ api, folders }: { api: SettingsApi; folders: Folder[] }) {
  useLocale();
  const targets = useMemo(() => moveTargets(folders), [folders]);
  const [state, ops] = usePage(() => createRulesOps(api, targets));
  useEffect(() => ops.load(), [ops]);
  useEffect(() => ops.setTargets(targets), [ops, targets]);
  const editing = state.editedId !== null;
  const count = state.list.length;
  const { form } = state;
  // Before the labels are in, the form's choices are not the ones it can save.
  const locked = state.load !== "loaded";

  return (
    <>
      <section className="set-card">
        <CardHead
          title={editing ? translate("Edit rule") : translate("New rule")}
          desc={translate("When an incoming message matches the condition, run the action.")}
        />
        <div className="set-card__body">
          <Field label={translate("Rule name")}>
            <input
              type="text"
              className="input"
              disabled={locked}
              placeholder={translate("e.g. Invoices to Finance")}
              value={form.name}
              onChange={(event) => ops.editForm({ name: event.target.value })}
            />
          </Field>
          <div className="field">
            <span className="field__label">{translate("If the message matches")}</span>
            <div className="field-grid-3">
              <select
                className="input"
                disabled={locked}
                value={form.matchField}
                onChange={(event) => ops.editForm({ matchField: event.target.value })}
              >
                {choices(ruleFields)}
              </select>
              <select
                className="input"
                disabled={locked}
                value={form.matchType}
                onChange={(event) => ops.editForm({ matchType: event.target.value })}
              >
                {choices(ruleMatchTypes)}
              </select>
              <input
                type="text"
                className="input"
                disabled={locked}
                placeholder={translate("Value")}
                value={form.matchValue}
                onChange={(event) => ops.editForm({ matchValue: event.target.value })}
              />
            </div>
          </div>
          <div className="field">
            <span className="field__label">{translate("Then")}</span>
            <div className="field-grid-2">
              <select
                className="input"
                disabled={locked}
                value={form.action}
                onChange={(event) => ops.chooseAction(event.target.value)}
              >
                {choices(ruleActions)}
              </select>
              <TargetControl state={state} ops={ops} />
            </div>
          </div>
        </div>
        <div className="set-card__foot">
          {state.load === "failed" ? (
            <LoadFailedNote text={loadFailedText()} onRetry={ops.load} />
          ) : state.error ? (
            <span className="set-note set-note--error">{state.error}</span>
          ) : (
            <span className="set-card__hint">{translate("Rules run in order, top to bottom.")}</span>
          )}
          <EditorActions editing={editing} onCancel={ops.cancel}>
            <button
              type="button"
              className="btn btn--primary btn--md"
              disabled={locked || state.saving || !isValidRule(form)}
              onClick={() => void ops.save()}
            >
              {editing ? translate("Update rule") : translate("Create rule")}
            </button>
          </EditorActions>
        </div>
      </section>

      <section className="set-card">
        <CardHead
          title={translate("Active rules")}
          desc={
            count === 1
              ? translate("{count} rule configured.", { count })
              : translate("{count} rules configured.", { count })
          }
        />
        <ListBody
          empty={
            count === 0
              ? {
                  icon: "funnel",
                  title: translate("No rules yet"),
                  text: translate("Create a rule above to file mail automatically."),
                }
              : null
          }
        >
          {state.list.map((filter) => (
            <li key={filter.id} className="set-row">
              <div className="set-row__body">
                <div className="set-row__title">{filter.name}</div>
                <div className="set-row__desc">
                  <Sentence filter={filter} state={state} />
                </div>
              </div>
              <div className="set-row__actions">
                <RowButton icon="pencil-square" title={translate("Edit rule")} onClick={() => ops.edit(filter)} />
                <RowButton
                  icon="x-mark"
                  title={translate("Delete rule")}
                  danger
                  onClick={() => ops.askDelete(filter)}
                />
              </div>
            </li>
          ))}
        </ListBody>
      </section>

      <DeleteDialog
        entry={state.confirming}
        deleting={state.deleting}
        title={translate("Delete rule")}
        message={(name) => translate("Delete the “{name}” rule? This can’t be undone.", { name })}
        onConfirm={() => void ops.confirmDelete()}
        onCancel={ops.cancelDelete}
      />
    </>
  );
}
