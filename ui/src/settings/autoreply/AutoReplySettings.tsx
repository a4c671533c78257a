import { useEffect } from "react";
import { translate, useLocale } from "../../i18n";
import { usePage } from "../../base";
import type { SettingsApi } from "../settings-api";
import { ToggleSwitch } from "../../kit/ToggleSwitch";
import { createAutoReplyOps } from "./auto-reply-ops";
import { dateValue } from "./auto-reply-form";
import { CardHead } from "../../kit/CardHead";
import { Field } from "../../kit/Field";
import { LoadFailedNote } from "../LoadFailedNote";
import { loadFailedText } from "../page-load";

export function AutoReplySettings({ api }: { api: SettingsApi }) {
  useLocale();
  const [state, ops] = usePage(() => createAutoReplyOps(api));
  useEffect(() => ops.load(), [ops]);
  const { form } = state;
  // Until the stored reply is in, the form holds defaults: edits to them would be lost or saved over it.
  const locked = state.load !== "loaded";

  let note = <span className="set-card__hint">{translate("Leave the dates empty to run indefinitely.")}</span>;
  if (state.load === "failed") note = <LoadFailedNote text={loadFailedText()} onRetry={ops.load} />;
  else if (state.error) note = <span className="set-note set-note--error">{state.error}</span>;
  else if (state.saved) note = <span className="set-note set-note--success">{translate("Auto-reply saved")}</span>;

  return (
    <section className="set-card">
      <CardHead
        title={translate("Automatic reply")}
        desc={translate("Sent once per sender while the auto-reply is active.")}
      />
      <div className="set-card__body">
        <ToggleSwitch
          checked={form.enabled === true}
          disabled={locked}
          onChange={(event) => ops.edit({ enabled: event.target.checked })}
          title={translate("Enable auto-reply")}
          desc={translate("Incoming mail receives your away message automatically.")}
        />
        <Field label={translate("Subject")}>
          <input
            type="text"
            className="input"
            disabled={locked}
            placeholder={translate("Out of Office")}
            value={typeof form.subject === "string" ? form.subject : ""}
            onChange={(event) => ops.edit({ subject: event.target.value })}
          />
        </Field>
        <Field label={translate("Message")}>
          <textarea
            className="input input--textarea"
            disabled={locked}
            rows={5}
            placeholder={translate("Thanks for your note — I'm away until…")}
            value={typeof form.body === "string" ? form.body : ""}
            onChange={(event) => ops.edit({ body: event.target.value })}
          />
        </Field>
        <div className="field-grid-2">
          <Field label={translate("Start date")}>
            <input
              type="date"
              className="input"
              disabled={locked}
              value={dateValue(form.startDate)}
              onChange={(event) => ops.edit({ startDate: event.target.value })}
            />
          </Field>
          <Field label={translate("End date")}>
            <input
              type="date"
              className="input"
              disabled={locked}
              value={dateValue(form.endDate)}
              onChange={(event) => ops.edit({ endDate: event.target.value })}
            />
          </Field>
        </div>
        <ToggleSwitch
          checked={form.contactsOnly === true}
          disabled={locked}
          onChange={(event) => ops.edit({ contactsOnly: event.target.checked })}
          title={translate("Only reply to contacts")}
          desc={translate("Strangers and mailing lists will not get a response. Add people under Settings → Contacts.")}
        />
      </div>
      <div className="set-card__foot">
        {note}
        <div className="set-card__actions">
          <button
            type="button"
            className="btn btn--primary btn--md"
            disabled={state.saving || state.load !== "loaded"}
            onClick={() => void ops.save()}
          >
            {state.saving ? translate("Saving…") : translate("Save")}
          </button>
        </div>
      </div>
    </section>
  );
}
