import { translate, useLocale } from "../i18n";
import { appVersion, updateHost } from "../page/build-settings";
import { usePage } from "../base";
import { CardHead } from "../kit/CardHead";
import * as host from "../host";
import { createUpdatesCardOps } from "./updates-card-ops";
import { progressText, statusLine } from "./update-texts";
import type { UpdaterHost } from "./updater-ops";

const toneClass = { none: "set-note", success: "set-note set-note--success", error: "set-note set-note--error" };

/** "Desktop updates" on the advanced settings page: a check, then the install of what it found. */
export function UpdatesCard({ updater = host }: { updater?: UpdaterHost }) {
  useLocale();
  const [state, ops] = usePage(() => createUpdatesCardOps(updater));
  const { update, busy, progress } = state;
  const installing = busy && update !== null;
  const status =
    installing && progress
      ? { text: progressText(progress), tone: "none" as const }
      : statusLine(state.result, appVersion);
  return (
    <section className="set-card" data-desktop-updates="">
      <CardHead
        title={translate("Desktop updates")}
        desc={translate("Orvanta Mail checks {host} for signed releases. Installing an update restarts the app.", {
          host: updateHost,
        })}
      />
      <div className="set-card__foot">
        <span className={toneClass[status.tone]}>{status.text}</span>
        <div className="set-card__actions">
          {installing && (
            <button type="button" className="btn btn--secondary btn--md" onClick={() => void ops.cancel()}>
              {translate("Cancel")}
            </button>
          )}
          {update ? (
            <button
              type="button"
              className="btn btn--primary btn--md"
              disabled={busy}
              onClick={() => void ops.install()}
            >
              {busy ? translate("Installing…") : translate("Install {version}", { version: update.version })}
            </button>
          ) : (
            <button
              type="button"
              className="btn btn--secondary btn--md"
              disabled={busy}
              onClick={() => void ops.check()}
            >
              {busy ? translate("Checking…") : translate("Check for updates")}
            </button>
          )}
        </div>
      </div>
    </section>
  );
}
