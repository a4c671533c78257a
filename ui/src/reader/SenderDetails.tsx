// The sender details popover: who sent the message, how it travelled and how it was protected.
import { useRef } from "react";
import { translate } from "../i18n";
import type { MessageDetail } from "../service";
import { useKeepInside } from "./keep-inside";
import { detailDate, recipientListText } from "./reader-text";

function DetailRow({ label, value }: { label: string; value: string }) {
  return (
    <div className="detail-row">
      <span className="detail-row__label">{label}</span>
      <span className="detail-row__value">{value || translate("None")}</span>
    </div>
  );
}

function securityText(security: { method?: string; encrypted?: boolean } | undefined): string {
  if (security?.method === "tls") return translate("Standard encryption (TLS)");
  return security?.encrypted ? translate("Encrypted") : translate("Not encrypted");
}

export function SenderDetails({ message, onClose }: { message: MessageDetail; onClose: () => void }) {
  const details = message.details ?? {};
  const from = message.from;
  const popover = useRef<HTMLDivElement>(null);
  useKeepInside(popover, 12);
  return (
    <>
      <div className="scrim--low" onClick={onClose} />
      <div className="popover popover--details" ref={popover}>
        <DetailRow label={translate("From")} value={from?.display || from?.address || ""} />
        <DetailRow label={translate("Reply-to")} value={recipientListText(message.replyTo ?? details.replyTo)} />
        <DetailRow label={translate("Reply")} value={details.reply || recipientListText(message.replyTo)} />
        <DetailRow label={translate("Date")} value={detailDate(message.date)} />
        <DetailRow label={translate("Subject")} value={message.subject || translate("Untitled")} />
        <DetailRow label={translate("Mailed by")} value={details.mailedBy || translate("Unknown")} />
        <DetailRow label={translate("Signed by")} value={details.signedBy || translate("Not signed")} />
        <DetailRow label={translate("Security")} value={securityText(details.security)} />
      </div>
    </>
  );
}
