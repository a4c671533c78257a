import { memo, useState, type MouseEvent } from "react";
import { translate, useLocale } from "../../i18n";
import type { MessageSummary } from "../../service";
import { avatarTone } from "../../kit/avatar/avatar-tone";
import { isSenderLogo, senderLogo } from "../../kit/avatar/sender-logo";
import { listCorrespondent, relativeTime } from "../presentation";
import { Glyph, GlyphMask } from "../../kit/Glyph";
import { useGravatar } from "../../kit/avatar/use-gravatar";

export interface EmailRowProps {
  msg: MessageSummary;
  isSelected: boolean;
  /** Open the row: its uid and, in views that mix folders, its folder. */
  onSelect: (uid: MessageSummary["uid"], folder?: string) => void;
  isChecked: boolean;
  /** The check button was clicked. */
  onCheck: (msg: MessageSummary) => void;
  onToggleStar: (row: MessageSummary) => void;
  /** Given: a draft row opens in the composer. */
  onEditDraft?: (msg: MessageSummary) => void;
  /** Name the first recipient instead of the sender (Sent, Drafts). */
  showRecipients: boolean;
}

function RowAvatar({ msg, showRecipients }: { msg: MessageSummary; showRecipients: boolean }) {
  const who = listCorrespondent(msg, showRecipients);
  const logo = senderLogo(who.fullName, who.address);
  // A brand logo means no lookup at all.
  const gravatar = useGravatar(logo ? null : who.address);
  const picture = logo ?? gravatar;
  // Which picture failed: a new row, address or logo forgets it.
  const pictureKey = `${msg.uid}\u0000${who.address}\u0000${logo ?? ""}\u0000${picture ?? ""}`;
  const [failed, setFailed] = useState("");

  if (picture && failed !== pictureKey) {
    return (
      <span className={`avatar avatar--md${isSenderLogo(picture) ? " avatar--brand" : " avatar--photo"}`}>
        <img src={picture} alt={who.name} onError={() => setFailed(pictureKey)} />
      </span>
    );
  }
  return (
    <span className={`avatar avatar--md avatar--${avatarTone(who.address || who.name)}`}>
      {who.name.charAt(0).toUpperCase()}
    </span>
  );
}

/** One message of the list. */
export const EmailRow = memo(function EmailRow({
  msg,
  isSelected,
  onSelect,
  isChecked,
  onCheck,
  onToggleStar,
  onEditDraft,
  showRecipients,
}: EmailRowProps) {
  // A row is memoized on its props; the language is not one of them, and its time and labels
  // must follow a change of language at once.
  useLocale();
  const who = listCorrespondent(msg, showRecipients);
  const unread = !msg.isRead;
  const classes = ["email-row", isSelected ? "is-selected" : "", unread ? "is-unread" : ""].filter(Boolean).join(" ");
  const open = () => {
    if (msg.isDraft && onEditDraft) onEditDraft(msg);
    else onSelect(msg.uid, msg.folder);
  };
  const stop = (action: () => void) => (event: MouseEvent) => {
    event.stopPropagation();
    action();
  };
  return (
    <div className={classes} onClick={open}>
      <div className="email-row__avatar">
        <button
          type="button"
          className="email-row__check"
          aria-label={translate(isChecked ? "Deselect message" : "Select message")}
          onClick={stop(() => onCheck(msg))}
        >
          {isChecked ? (
            <span className="email-row__check-on">
              <Glyph name="check" className="icon-md" />
            </span>
          ) : (
            <RowAvatar msg={msg} showRecipients={showRecipients} />
          )}
        </button>
      </div>
      <div className="email-row__content">
        <div className="email-row__top">
          <span className="email-row__sender-wrap">
            <span className="email-row__sender">{who.name}</span>
          </span>
          <span className="email-row__time-wrap">
            <time className="email-row__time" dateTime={msg.date}>
              {relativeTime(msg.date)}
            </time>
            {unread ? <span className="email-row__unread-dot" /> : null}
          </span>
        </div>
        <div className="email-row__subject-row">
          <span className="email-row__subject">
            {msg.hasAttachments ? <Glyph name="paper-clip" className="email-row__attach-icon" /> : null}
            <span className="email-row__subject-text">{msg.subject || "Untitled"}</span>
          </span>
          <button
            type="button"
            className={`email-row__star${msg.isFlagged ? " is-flagged" : ""}`}
            aria-label={translate(msg.isFlagged ? "Unstar" : "Star")}
            onClick={stop(() => onToggleStar(msg))}
          >
            <GlyphMask name={msg.isFlagged ? "star-solid" : "star"} className="email-row__star-icon" />
          </button>
        </div>
      </div>
    </div>
  );
});
