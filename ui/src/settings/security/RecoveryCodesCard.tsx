import { useState } from "react";
import { translate } from "../../i18n";
import { copyWithFlag } from "./copy-text";
import { CardHead } from "../../kit/CardHead";

/** The new recovery codes, shown once: copied or written down, never stored by the interface. */
export function RecoveryCodesCard({ codes, onDone }: { codes: string[]; onDone: () => void }) {
  const [copied, setCopied] = useState(false);
  return (
    <section className="set-card">
      <CardHead
        title={translate("Save your recovery codes")}
        desc={translate(
          "Each code works once if you lose access to your authenticator. Store them somewhere private; they will not be shown again.",
        )}
      />
      <div className="set-card__body">
        <div className="recovery-codes" role="group" aria-label={translate("Recovery codes")}>
          {codes.map((code, index) => (
            <code key={`${index}-${code}`}>{code}</code>
          ))}
        </div>
      </div>
      <div className="set-card__foot">
        <button
          type="button"
          className="btn btn--secondary btn--md"
          onClick={() => void copyWithFlag(codes.join("\n"), setCopied)}
        >
          {copied ? translate("Copied") : translate("Copy codes")}
        </button>
        <button type="button" className="btn btn--primary btn--md" onClick={onDone}>
          {translate("I saved these codes")}
        </button>
      </div>
    </section>
  );
}
