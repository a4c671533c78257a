import { useState } from "react";
import { translate } from "../../i18n";
import { logFailure, type SettingsApi } from "../settings-api";
import { CardHead } from "../card-parts";

const reloadAfter = 600;

export function CacheCard({ api }: { api: SettingsApi }) {
  const [clearing, setClearing] = useState(false);
  const [success, setSuccess] = useState("");
  const [error, setError] = useState("");
  const clear = async () => {
    setClearing(true);
    setSuccess("");
    setError("");
    try {
      await api.clearCache();
      setSuccess(translate("Cache cleared. Reloading mail…"));
      // The button keeps reading "Clearing…" until the interface is gone.
      window.setTimeout(() => window.location.reload(), reloadAfter);
    } catch (failure) {
      logFailure("Could not clear the cache", failure);
      setError(translate("Could not clear cache. Try again."));
      setClearing(false);
    }
  };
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
          <button type="button" className="btn btn--secondary btn--md" disabled={clearing} onClick={() => void clear()}>
            {clearing ? translate("Clearing…") : translate("Clear cache")}
          </button>
        </div>
      </div>
    </section>
  );
}
