import { useEffect, useState } from "react";
import { translate } from "../../i18n";
import { QuotaMeter } from "../../kit/QuotaMeter";
import { formatBytes } from "../../kit/size-text";
import type { Quota } from "../../service";
import type { SettingsApi } from "../settings-api";
import { meterWidth, storageView } from "./quota-view";
import { CardHead } from "../../kit/CardHead";

function StorageBody({ quota, failed }: { quota: Quota | null | undefined; failed: boolean }) {
  const view = storageView(quota, failed);
  switch (view.kind) {
    case "checking":
      return <p className="set-card__hint">{translate("Checking usage…")}</p>;
    case "unavailable":
      return (
        <p className="set-card__hint">
          {view.failed
            ? translate("Could not read storage usage right now.")
            : translate("Storage usage isn't available for this mailbox right now.")}
        </p>
      );
    case "unlimited":
      return (
        <p className="quota-figure">
          {view.usedBytes === null
            ? translate("This mailbox has no storage limit.")
            : translate("{used} used · no limit set", { used: formatBytes(view.usedBytes) })}
        </p>
      );
    case "limited":
      return (
        <>
          <p className="quota-figure">
            <strong>{formatBytes(view.quota.remainingBytes)}</strong> {translate("remaining")}
          </p>
          <QuotaMeter percent={meterWidth(view.percent)} level={view.level} />
          <p className="quota-legend">
            {translate("{used} of {limit} used ({pct}%)", {
              used: formatBytes(view.quota.usedBytes),
              limit: formatBytes(view.quota.limitBytes),
              pct: String(view.percent),
            })}
          </p>
        </>
      );
  }
}

export function StorageCard({ api }: { api: SettingsApi }) {
  const [quota, setQuota] = useState<Quota | null | undefined>(undefined);
  const [failed, setFailed] = useState(false);
  useEffect(() => {
    let shown = true;
    api.getQuota().then(
      (answer) => shown && setQuota(answer?.quota ?? null),
      () => {
        if (!shown) return;
        setQuota(null);
        setFailed(true);
      },
    );
    return () => {
      shown = false;
    };
  }, [api]);
  return (
    <section className="set-card">
      <CardHead
        title={translate("Storage")}
        desc={translate(
          "How much of this mailbox's storage allowance is still free. The allowance is set when the mailbox is created and cannot be changed here.",
        )}
      />
      <div className="set-card__body">
        <StorageBody quota={quota} failed={failed} />
      </div>
    </section>
  );
}
