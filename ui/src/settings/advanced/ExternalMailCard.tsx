import { useEffect } from "react";
import { translate } from "../../i18n";
import type { MailUser } from "../../mailbox";
import { usePage } from "../../base";
import type { SettingsApi } from "../settings-api";
import { ToggleSwitch } from "../../kit/ToggleSwitch";
import { createExternalMailOps } from "./external-mail-ops";
import { CardHead } from "../../kit/CardHead";

export interface AccountCardProps {
  api: SettingsApi;
  user: MailUser | null;
  onSave?: (user: MailUser) => void;
}

export function ExternalMailCard({ api, user, onSave }: AccountCardProps) {
  const [state, ops] = usePage(() => createExternalMailOps(api, user));
  useEffect(() => ops.load(), [ops]);
  return (
    <section className="set-card">
      <CardHead
        title={translate("External mail")}
        desc={translate(
          "A reminder to slow down on mail from outside your organisation — the most common way phishing arrives.",
        )}
      />
      <div className="set-card__body">
        <ToggleSwitch
          checked={state.warn}
          onChange={(event) => void ops.change(event.target.checked, user, onSave)}
          title={translate("Warn me when the email is external")}
          desc={translate("Shows a warning above messages whose sender is outside your own domain.")}
        />
        {state.error ? <span className="set-note set-note--error">{state.error}</span> : null}
      </div>
    </section>
  );
}
