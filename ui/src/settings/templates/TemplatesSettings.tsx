import { useEffect } from "react";
import { translate, useLocale } from "../../i18n";
import { usesText } from "../count-text";
import { usePage } from "../../base";
import { DeleteDialog } from "../DeleteDialog";
import { LoadFailedNote } from "../LoadFailedNote";
import type { SettingsApi } from "../settings-api";
import { categoryLabel, isValidTemplate, templateCategories, templateFieldMaxLength } from "./template-form";
import { createTemplatesOps } from "./templates-ops";
import { CardHead } from "../../kit/CardHead";
import { Field } from "../../kit/Field";
import { EditorActions, ListBody, RowButton } from "../card-parts";
import "./templates.css";

export function TemplatesSettings({ api }: { api: SettingsApi }) {
  useLocale();
  const [state, ops] = usePage(() => createTemplatesOps(api));
  useEffect(() => {
    void ops.load();
  }, [ops]);
  const editing = state.editedId !== null;
  const count = state.list.length;
  const { form } = state;

  return (
    <>
      <section className="set-card">
        <CardHead
          title={editing ? translate("Edit template") : translate("New template")}
          desc={translate("Give the template a clear name, then add a subject, message, or both.")}
        />
        <div className="set-card__body">
          <div className="field-grid-2">
            <Field label={translate("Template name")}>
              <input
                type="text"
                className="input"
                maxLength={templateFieldMaxLength}
                placeholder={translate("e.g. Product introduction")}
                value={form.name}
                onChange={(event) => ops.editForm({ name: event.target.value })}
              />
            </Field>
            <Field label={translate("Category")}>
              <select
                className="input"
                value={form.category}
                onChange={(event) => ops.editForm({ category: event.target.value })}
              >
                {templateCategories.map((category) => (
                  <option key={category.value} value={category.value}>
                    {translate(category.label)}
                  </option>
                ))}
              </select>
            </Field>
          </div>
          <Field label={translate("Subject")}>
            <input
              type="text"
              className="input"
              maxLength={templateFieldMaxLength}
              placeholder={translate("Message subject (optional)")}
              value={form.subject}
              onChange={(event) => ops.editForm({ subject: event.target.value })}
            />
          </Field>
          <Field label={translate("Message")}>
            <textarea
              className="input input--textarea"
              rows={8}
              placeholder={translate("Write the reusable message…")}
              value={form.body}
              onChange={(event) => ops.editForm({ body: event.target.value })}
            />
          </Field>
          {state.loadFailed ? (
            <LoadFailedNote
              text={translate("Could not load templates. Please try again.")}
              onRetry={() => void ops.load()}
            />
          ) : null}
          {state.error ? <p className="set-note set-note--error">{state.error}</p> : null}
        </div>
        <div className="set-card__foot">
          <span className="set-card__hint">
            {count === 1
              ? translate("{count} template saved.", { count })
              : translate("{count} templates saved.", { count })}
          </span>
          <EditorActions editing={editing} onCancel={ops.cancel}>
            <button
              type="button"
              className="btn btn--primary btn--md"
              disabled={!isValidTemplate(form) || state.saving}
              onClick={() => void ops.save()}
            >
              {state.saving ? translate("Saving…") : editing ? translate("Update") : translate("Add template")}
            </button>
          </EditorActions>
        </div>
      </section>

      <section className="set-card">
        <CardHead
          title={translate("Saved templates")}
          desc={translate("Choose a template from the document button when writing a message.")}
        />
        <ListBody
          empty={
            count === 0
              ? {
                  icon: "document-text",
                  title: translate("No templates yet"),
                  text: translate("Templates you create will appear here and in Compose."),
                }
              : null
          }
        >
          {state.list.map((template) => (
            <li key={template.id} className="set-row">
              <div className="set-row__body">
                <div className="set-row__title">
                  {template.name}
                  <span className="chip chip--muted set-row__tag">{translate(categoryLabel(template.category))}</span>
                </div>
                {template.subject ? <div className="set-row__desc">{template.subject}</div> : null}
                {template.body ? <div className="set-row__pre">{template.body}</div> : null}
              </div>
              <div className="set-row__actions">
                <span className="template-uses" title={translate("Times used")}>
                  {usesText(template.usageCount ?? 0)}
                </span>
                <RowButton icon="pencil-square" title={translate("Edit template")} onClick={() => ops.edit(template)} />
                <RowButton
                  icon="x-mark"
                  title={translate("Delete template")}
                  danger
                  onClick={() => ops.askDelete(template)}
                />
              </div>
            </li>
          ))}
        </ListBody>
      </section>

      <DeleteDialog
        entry={state.confirming}
        deleting={state.deleting}
        title={translate("Delete template")}
        message={(name) => translate("Delete the “{name}” template? This can’t be undone.", { name })}
        onConfirm={() => void ops.confirmDelete()}
        onCancel={ops.cancelDelete}
      />
    </>
  );
}
