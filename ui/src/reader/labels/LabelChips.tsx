import { translate } from "../../i18n";
import { Glyph } from "../../kit/Glyph";
import type { Label } from "../../service";
import type { MessageLabel } from "./message-labels";

/** The labels on the open message, each with a button that takes it off. */
export function LabelChips({
  applied,
  onRemove,
}: {
  applied: readonly MessageLabel[];
  onRemove: (label: Label) => void;
}) {
  if (applied.length === 0) return null;
  return (
    <div className="reading-labels">
      {applied.map((entry) => (
        <span key={entry.id} className="label-chip">
          <span className="label-dot" style={{ background: entry.label?.color }} />
          {entry.label?.name}
          <button
            type="button"
            className="label-chip__remove"
            aria-label={translate("Remove label")}
            title={translate("Remove label")}
            onClick={() => onRemove(entry.label)}
          >
            <Glyph name="x-mark" className="icon-xs" />
          </button>
        </span>
      ))}
    </div>
  );
}
