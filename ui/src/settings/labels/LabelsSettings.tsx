import { useEffect } from "react";
import { translate, useLocale } from "../../i18n";
import { usePage } from "../../base";
import type { SettingsApi } from "../settings-api";
import { LabelColorPicker } from "./LabelColorPicker";
import { atLabelLimit, canAddLabel, labelNameMaxLength, maxLabels } from "./label-rules";
import { createLabelsOps } from "./labels-ops";
import { CardHead } from "../../kit/CardHead";
import { ListBody, RowButton } from "../card-parts";
import { LoadFailedNote } from "../LoadFailedNote";
import { loadFailedText } from "../page-load";
import "./labels.css";

export function LabelsSettings({ api }: { api: SettingsApi }) {
  useLocale();
  const [state, ops] = usePage(() => createLabelsOps(api));
  useEffect(() => ops.load(), [ops]);
  const full = atLabelLimit(state.list);
  const count = state.list.length;
  const locked = state.load !== "loaded";

  return (
    <>
      <section className="set-card">
        <CardHead
          title={translate("Create a label")}
          desc={translate("Pick a name and a colour to tag conversations with. Up to {max} labels.", {
            max: maxLabels,
          })}
        />
        <div className="set-card__body">
          <div className="field-row">
            <input
              type="text"
              className="input field-row__grow"
              placeholder={translate("Label name")}
              maxLength={labelNameMaxLength}
              disabled={locked || full}
              value={state.name}
              onChange={(event) => ops.setName(event.target.value)}
              onKeyDown={(event) => {
                if (event.key === "Enter") void ops.add();
              }}
            />
            <LabelColorPicker value={state.color} disabled={locked} onChange={ops.setColor} />
            <button
              type="button"
              className="btn btn--primary btn--md"
              disabled={locked || state.adding || !canAddLabel(state.name, state.list)}
              onClick={() => void ops.add()}
            >
              {translate("Add label")}
            </button>
          </div>
          {full ? (
            <p className="set-note">
              {translate("You’ve reached the maximum of {max} labels. Delete one to add another.", { max: maxLabels })}
            </p>
          ) : null}
          {state.load === "failed" ? <LoadFailedNote text={loadFailedText()} onRetry={ops.load} /> : null}
          {state.error ? <p className="set-note set-note--error">{state.error}</p> : null}
        </div>
      </section>

      <section className="set-card">
        <CardHead
          title={translate("Your labels")}
          desc={
            count === 1
              ? translate("{count} label configured.", { count })
              : translate("{count} labels configured.", { count })
          }
        />
        <ListBody
          empty={
            count === 0
              ? {
                  icon: "tag",
                  title: translate("No labels yet"),
                  text: translate("Labels you create will be listed here."),
                }
              : null
          }
        >
          {state.list.map((label) => (
            <li key={label.id} className="set-row">
              <div className="set-row__main">
                <span className="row-dot" style={{ background: label.color }} />
                <span className="set-row__title">{label.name}</span>
              </div>
              <div className="set-row__actions">
                <RowButton
                  icon="x-mark"
                  title={translate("Delete label")}
                  danger
                  onClick={() => void ops.remove(label)}
                />
              </div>
            </li>
          ))}
        </ListBody>
      </section>
    </>
  );
}
