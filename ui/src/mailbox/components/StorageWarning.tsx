import { translate } from "../../i18n";
import type { Quota } from "../../service";
import { Glyph } from "../../kit/Glyph";
import { QuotaMeter, quotaLevel } from "../../kit/QuotaMeter";

export interface StorageWarningProps {
  quota: Quota | null;
  onOpenCleanup: () => void;
}

/** Shown from 70 % of a limited mailbox; "More" opens the clean-up dialog. */
export function StorageWarning({ quota, onOpenCleanup }: StorageWarningProps) {
  const percent = quota?.usedPercent;
  if (quota?.limitBytes == null || typeof percent !== "number" || quotaLevel(percent) === "normal") return null;
  const critical = quotaLevel(percent) === "critical";
  return (
    <div className={`storage-warning${critical ? " storage-warning--critical" : ""}`}>
      <div className="storage-warning__head">
        <Glyph name="exclamation-triangle" className="icon-md" />
        <span className="storage-warning__title">
          {translate(critical ? "Storage almost full" : "Storage is filling up")}
        </span>
      </div>
      <QuotaMeter percent={Math.min(percent, 100)} level={critical ? "critical" : "warning"} />
      <p className="storage-warning__text">
        {translate("{pct}% of your storage is used. New mail may stop arriving once it is full.", { pct: percent })}{" "}
        <button type="button" className="storage-warning__more" onClick={onOpenCleanup}>
          {translate("More")}
        </button>
      </p>
    </div>
  );
}
