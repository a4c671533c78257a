// The sender row: avatar, name and address, the details toggle, the recipients, and the label and
// star actions; the label chips below it.
import type { ReactNode } from "react";
import { translate } from "../i18n";
import { Glyph } from "../kit/Glyph";
import { useTooltip } from "../kit/use-tooltip";
import type { MessageDetail } from "../service";
import { recipientListText, senderName } from "./reader-text";
import { SenderAvatar } from "./SenderAvatar";
import { SenderDetails } from "./SenderDetails";
import { ToolbarButton } from "./ToolbarButton";

export interface SenderBlockProps {
  message: MessageDetail;
  detailsOpen: boolean;
  setDetailsOpen: (open: boolean) => void;
  onToggleStar: (uid: MessageDetail["uid"]) => void;
  /** The labels button with its popover. */
  labelsMenu: ReactNode;
  /** The label chips, below the row. */
  labelChips: ReactNode;
}

export function SenderBlock({
  message,
  detailsOpen,
  setDetailsOpen,
  onToggleStar,
  labelsMenu,
  labelChips,
}: SenderBlockProps) {
  const { from } = message;
  const cc = message.cc ?? [];
  const starred = Boolean(message.isFlagged);
  const detailsTip = useTooltip(translate("Show sender details"), { hidden: detailsOpen });
  return (
    <div className="reading-sender">
      <div className="reading-sender__row">
        <div className="reading-sender__left">
          <SenderAvatar from={from} uid={message.uid} size="md" />
          <div className="reading-sender__meta">
            <div className="reading-sender__name-row">
              <span className="reading-sender__name">{senderName(from)}</span>
              {from?.address && <span className="reading-sender__addr">&lt;{from.address}&gt;</span>}
              <button
                type="button"
                className={`reading-sender__toggle${detailsOpen ? " is-open" : ""}`}
                aria-label={translate("Show sender details")}
                onClick={() => setDetailsOpen(!detailsOpen)}
                {...detailsTip.anchor}
              >
                <Glyph name="chevron-down" className="icon-sm" />
              </button>
              {detailsTip.tooltip}
              {detailsOpen && <SenderDetails message={message} onClose={() => setDetailsOpen(false)} />}
            </div>
            <div className="reading-recipients">
              <span className="reading-recipients__label">{translate("To")}: </span>
              {recipientListText(message.to)}
              {cc.length > 0 && (
                <>
                  {" "}
                  <span className="reading-recipients__label">{translate("Cc")}: </span>
                  {cc.map((entry) => entry.displayShort || entry.address || "").join(", ")}
                </>
              )}
            </div>
          </div>
        </div>
        <div className="reading-sender__actions">
          {labelsMenu}
          <ToolbarButton
            label={starred ? translate("Unstar") : translate("Star")}
            active={starred}
            onClick={() => onToggleStar(message.uid)}
          >
            <Glyph name={starred ? "star-solid" : "star"} className="icon-md" />
          </ToolbarButton>
        </div>
      </div>
      {labelChips}
    </div>
  );
}
