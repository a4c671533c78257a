import { useEffect } from "react";
import { translate, useLocale } from "../../i18n";
import { usePage } from "../page-state";
import { useSettingsApi } from "../settings-api";
import { SettingsEmptyState } from "../SettingsEmptyState";
import { SettingsIcon } from "../SettingsIcon";
import { LabelColorPicker } from "./LabelColorPicker";
import { atLabelLimit, canAddLabel, maxLabels } from "./label-rules";
import { createLabelsOps } from "./labels-ops";
import "./labels.css";

export function LabelsSettings() {
  useLocale();
  const api = useSettingsApi();
  const [state, ops] = usePage(() => createLabelsOps(api));
  useEffect(() => ops.load(), [ops]);
  const full = atLabelLimit(state.list);
  const count = state.list.length;

  return (
    <>
      <section className="set-card">
        <div className="set-card__head">
          <h3 className="set-card__title">{translate("Create a label")}</h3>
          <p className="set-card__desc">
            {translate("Pick a name and a colour to tag conversations with. Up to {max} labels.", { max: maxLabels })}
          </p>
        </div>
        <div className="set-card__body">
          <div className="field-row">
            <input
              type="text"
              className="input field-row__grow"
              placeholder={translate("Label name")}
              disabled={full}
              value={state.name}
              onChange={(event) => ops.setName(event.target.value)}
              onKeyDown={(event) => {
                if (event.key === "Enter") void ops.add();
              }}
            />
            <LabelColorPicker value={state.color} onChange={ops.setColor} />
            <button type="button" className="btn btn--primary btn--md" disabled={!canAddLabel(state.name, state.list)} onClick={() => void ops.add()}>
              {translate("Add label")}
            </button>
          </div>
          {full ? (
            <p className="set-note">{translate("You’ve reached the maximum of {max} labels. Delete one to add another.", { max: maxLabels })}</p>
          ) : null}
          {state.error ? <p className="set-note set-note--error">{state.error}</p> : null}
        </div>
      </section>

      <section className="set-card">
        <div className="set-card__head">
          <h3 className="set-card__title">{translate("Your labels")}</h3>
          <p className="set-card__desc">
            {count === 1 ? translate("{count} label configured.", { count }) : translate("{count} labels configured.", { count })}
          </p>
        </div>
        <div className="set-card__body set-card__body--flush">
          {count === 0 ? (
            <SettingsEmptyState icon="tag" title={translate("No labels yet")} text={translate("Labels you create will be listed here.")} />
          ) : (
            <ul className="set-rows">
              {state.list.map((label) => (
                <li key={label.id} className="set-row">
                  <div className="set-row__main">
                    <span className="row-dot" style={{ background: label.color }} />
                    <span className="set-row__title">{label.name}</span>
                  </div>
                  <div className="set-row__actions">
                    <button
                      type="button"
                      className="icon-btn icon-btn--danger"
                      title={translate("Delete label")}
                      aria-label={translate("Delete label")}
                      onClick={() => void ops.remove(label)}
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
    </>
  );
}
