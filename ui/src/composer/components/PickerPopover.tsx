import { useState, type ReactNode } from "react";
import { GlyphMask } from "../../kit/Glyph";
import { useTooltip } from "../../kit/use-tooltip";
import type { GlyphName } from "../../kit/glyphs";

export interface PickerPopoverProps {
  title: string;
  icon: GlyphName;
  /** The popover's entries; `close` shuts it after a choice. */
  children: (close: () => void) => ReactNode;
}

/** An icon button of the composer's header that opens a list below it. */
export function PickerPopover({ title, icon, children }: PickerPopoverProps) {
  const [open, setOpen] = useState(false);
  const close = () => setOpen(false);
  const { anchor, tooltip } = useTooltip(title, { hidden: open });
  return (
    <div className="popover-anchor">
      <button type="button" className="rt-btn" aria-label={title} onClick={() => setOpen(!open)} {...anchor}>
        <GlyphMask name={icon} className="icon-sm" />
      </button>
      {tooltip}
      {open && (
        <>
          <div className="scrim" onClick={close} />
          <div className="popover popover--templates">{children(close)}</div>
        </>
      )}
    </div>
  );
}

export function PickerItem({ name, preview, onClick }: { name: string; preview?: string; onClick: () => void }) {
  return (
    <button type="button" className="template-item" onClick={onClick}>
      <span className="template-item__name">{name}</span>
      {preview !== undefined && <span className="template-item__preview">{preview}</span>}
    </button>
  );
}

export function PickerEmptyLink({ href, text }: { href: string; text: string }) {
  return (
    <a className="menu-empty--pad template-empty-link" href={href}>
      {text}
    </a>
  );
}
