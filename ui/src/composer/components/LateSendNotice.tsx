import { translate } from "../../i18n";
import { useStore } from "../../base";
import { dismissLateSend, lateSends } from "../model/late-sends";

/** What became of a message of this mailbox whose composer was closed while it was being sent. */
export function LateSendNotice({ email }: { email: string | undefined }) {
  const { outcome } = useStore(lateSends);
  if (!outcome || !email || outcome.email !== email) return null;
  return (
    <div className={`compose-restore${outcome.sent ? "" : " compose-restore--error"}`} role="status">
      <span className="compose-restore__text">
        {outcome.sent
          ? translate("Your earlier message was sent.")
          : translate("Your earlier message could not be sent: {error}", { error: outcome.error })}
      </span>
      <button type="button" className="btn btn--secondary btn--sm" onClick={dismissLateSend}>
        {translate("Dismiss")}
      </button>
    </div>
  );
}
