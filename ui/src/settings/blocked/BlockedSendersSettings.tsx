import { useEffect } from "react";
import { translate, useLocale } from "../../i18n";
import { usePage } from "../../base";
import type { SettingsApi } from "../settings-api";
import { blockedDay, createBlockedOps } from "./blocked-ops";
import { CardHead } from "../../kit/CardHead";
import { ListBody } from "../card-parts";
import { LoadFailedNote } from "../LoadFailedNote";
import { loadFailedText } from "../page-load";

export function BlockedSendersSettings({ api }: { api: SettingsApi }) {
  useLocale();
  const [state, ops] = usePage(() => createBlockedOps(api));
  useEffect(() => ops.load(), [ops]);
  const count = state.list.length;

  return (
    <section className="set-card">
      <CardHead
        title={translate("Blocked senders")}
        desc={
          count === 1
            ? translate("{count} address blocked. Their mail is filtered out of your inbox.", { count })
            : translate("{count} addresses blocked. Their mail is filtered out of your inbox.", { count })
        }
      />
      {state.error ? (
        <p className="form-error set-card__alert set-note set-note--error" role="alert">
          {state.error}
        </p>
      ) : null}
      {state.load === "failed" ? (
        <LoadFailedNote className="set-card__alert" text={loadFailedText()} onRetry={ops.load} />
      ) : null}
      <ListBody
        empty={
          // After a failed load the list is unknown, not empty: the failure text stands alone.
          count === 0 && state.load !== "failed"
            ? {
                icon: "no-symbol",
                title: translate("Nobody is blocked"),
                text: translate("Block a sender from the reading pane to add them here."),
              }
            : null
        }
      >
        {state.list.map((entry) => (
          <li key={entry.id} className="set-row">
            <div className="set-row__body">
              <div className="set-row__title">{entry.email}</div>
              <div className="set-row__desc">{translate("Blocked {date}", { date: blockedDay(entry.createdAt) })}</div>
            </div>
            <div className="set-row__actions">
              <button
                type="button"
                className="btn btn--secondary btn--sm"
                onClick={() => void ops.unblock(entry.email)}
              >
                {translate("Unblock")}
              </button>
            </div>
          </li>
        ))}
      </ListBody>
    </section>
  );
}
