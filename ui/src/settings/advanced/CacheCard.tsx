import { translate } from "../../i18n";
import { usePage } from "../../base";
import type { SettingsApi } from "../settings-api";
import { CardHead } from "../../kit/CardHead";
import { createCacheOps } from "./cache-ops";

/** `reload` starts the interface afresh; tests hand in their own. */
export function CacheCard({ api, reload = () => window.location.reload() }: { api: SettingsApi; reload?: () => void }) {
  const [{ clearing, success, error }, ops] = usePage(() => createCacheOps(api, reload));
  let note = <span className="set-card__hint">{translate("Safe to run at any time.")}</span>;
  if (success) note = <span className="set-note set-note--success">{success}</span>;
  else if (error) note = <span className="set-note set-note--error">{error}</span>;
  return (
    <section className="set-card">
      <CardHead
        title={translate("Mail cache")}
        desc={translate(
          "Clears cached folders, message lists and rendered bodies. Nothing in your mailbox is deleted — everything is loaded again as you need it.",
        )}
      />
      <div className="set-card__foot">
        {note}
        <div className="set-card__actions">
          <button
            type="button"
            className="btn btn--secondary btn--md"
            disabled={clearing}
            onClick={() => void ops.clear()}
          >
            {clearing ? translate("Clearing…") : translate("Clear cache")}
          </button>
        </div>
      </div>
    </section>
  );
}
