import { useEffect } from "react";
import { translate, useLocale } from "../../i18n";
import { ConfirmDialog } from "../../kit/ConfirmDialog";
import { usePage } from "../page-state";
import { useSettingsApi } from "../settings-api";
import { SettingsEmptyState } from "../SettingsEmptyState";
import { SettingsIcon } from "../SettingsIcon";
import { categoryLabel, isValidTemplate, templateCategories, templateFieldMaxLength } from "./template-form";
import { createTemplatesOps } from "./templates-ops";
import "./templates.css";

export function TemplatesSettings() {
  useLocale();
  const api = useSettingsApi();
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
        <div className="set-card__head">
          <h3 className="set-card__title">{editing ? translate("Edit template") : translate("New template")}</h3>
          <p className="set-card__desc">{translate("Give the template a clear name, then add a subject, message, or both.")}</p>
        </div>
        <div className="set-card__body">
          <div className="field-grid-2">
            <label className="field">
              <span className="field__label">{translate("Template name")}</span>
              <input
                type="text"
                className="input"
                maxLength={templateFieldMaxLength}
                placeholder={translate("e.g. Product introduction")}
                value={form.name}
                onChange={(event) => ops.editForm({ name: event.target.value })}
              />
            </label>
            <label className="field">
              <span className="field__label">{translate("Category")}</span>
              <select className="input" value={form.category} onChange={(event) => ops.editForm({ category: event.target.value })}>
                {templateCategories.map((category) => (
                  <option key={category.value} value={category.value}>
                    {translate(category.label)}
                  </option>
                ))}
              </select>
            </label>
          </div>
          <label className="field">
            <span className="field__label">{translate("Subject")}</span>
            <input
              type="text"
              className="input"
              maxLength={templateFieldMaxLength}
              placeholder={translate("Message subject (optional)")}
              value={form.subject}
              onChange={(event) => ops.editForm({ subject: event.target.value })}
            />
          </label>
          <label className="field">
            <span className="field__label">{translate("Message")}</span>
            <textarea
              className="input input--textarea"
              rows={8}
              placeholder={translate("Write the reusable message…")}
              value={form.body}
              onChange={(event) => ops.editForm({ body: event.target.value })}
            />
          </label>
          {state.error ? <p className="set-note set-note--error">{state.error}</p> : null}
        </div>
        <div className="set-card__foot">
          <span className="set-card__hint">
            {count === 1 ? translate("{count} template saved.", { count }) : translate("{count} templates saved.", { count })}
          </span>
          <div className="set-card__actions">
            {editing ? (
              <button type="button" className="btn btn--secondary btn--md" onClick={ops.cancel}>
                {translate("Cancel")}
              </button>
            ) : null}
            <button type="button" className="btn btn--primary btn--md" disabled={!isValidTemplate(form) || state.saving} onClick={() => void ops.save()}>
              {state.saving ? translate("Saving…") : editing ? translate("Update") : translate("Add template")}
            </button>
          </div>
        </div>
      </section>

      <section className="set-card">
        <div className="set-card__head">
          <h3 className="set-card__title">{translate("Saved templates")}</h3>
          <p className="set-card__desc">{translate("Choose a template from the document button when writing a message.")}</p>
        </div>
        <div className="set-card__body set-card__body--flush">
          {count === 0 ? (
            <SettingsEmptyState
              icon="document-text"
              title={translate("No templates yet")}
              text={translate("Templates you create will appear here and in Compose.")}
            />
          ) : (
            <ul className="set-rows">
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
                      {translate("{count} uses", { count: template.usageCount ?? 0 })}
                    </span>
                    <button type="button" className="icon-btn" title={translate("Edit template")} aria-label={translate("Edit template")} onClick={() => ops.edit(template)}>
                      <SettingsIcon name="pencil-square" />
                    </button>
                    <button
                      type="button"
                      className="icon-btn icon-btn--danger"
                      title={translate("Delete template")}
                      aria-label={translate("Delete template")}
                      onClick={() => ops.askDelete(template)}
                    >
                      <SettingsIcon name="x-mark" />
                    </button>
                  </div>
                </li>
              ))}
            </ul>
          )}
        </div>
      </section>

      <ConfirmDialog
        open={state.confirming !== null}
        title={translate("Delete template")}
        message={translate("Delete the “{name}” template? This can’t be undone.", { name: state.confirming?.name ?? "" })}
        confirmLabel={translate("Delete")}
        busy={state.deleting}
        onConfirm={() => void ops.confirmDelete()}
        onCancel={ops.cancelDelete}
      />
    </>
  );
}
