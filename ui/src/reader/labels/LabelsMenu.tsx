// The labels button of the sender row and its popover of the user's labels.
import { translate } from "../../i18n";
import { Glyph } from "../../kit/Glyph";
import type { Label } from "../../service";
import { ToolbarButton } from "../ToolbarButton";
import type { MessageLabel } from "./message-labels";

export interface LabelsMenuProps {
  labels: readonly Label[];
  applied: readonly MessageLabel[];
  open: boolean;
  setOpen: (open: boolean) => void;
  onToggle: (label: Label) => void;
}

export function LabelsMenu({ labels, applied, open, setOpen, onToggle }: LabelsMenuProps) {
  const appliedIds = new Set(applied.map((entry) => String(entry.label?.id)));
  return (
    <div className="popover-anchor">
      <ToolbarButton label={translate("Add label")} active={open} onClick={() => setOpen(!open)} menuOpen={open}>
        <Glyph name="tag" className="icon-md" />
      </ToolbarButton>
      {open && (
        <>
          <div className="scrim" onClick={() => setOpen(false)} />
          <div className="popover popover--labels">
            <p className="popover__heading">{translate("Label as")}</p>
            {labels.length === 0 ? (
              <p className="menu-empty">{translate("No labels yet. Create some in Settings.")}</p>
            ) : (
              labels.map((label) => {
                const isApplied = appliedIds.has(String(label.id));
                return (
                  <button
                    key={label.id}
                    type="button"
                    className={`menu-item menu-item--label${isApplied ? " is-applied" : ""}`}
                    onClick={() => {
                      setOpen(false);
                      onToggle(label);
                    }}
                  >
                    <span className="label-dot" style={{ background: label.color }} />
                    <span className="menu-item__label">{label.name}</span>
                    {isApplied && <Glyph name="check" className="menu-item__check" />}
                  </button>
                );
              })
            )}
          </div>
        </>
      )}
    </div>
  );
}
