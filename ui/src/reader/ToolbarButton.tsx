import type { ReactNode } from "react";
import { useTooltip } from "../kit/use-tooltip";

export interface ToolbarButtonProps {
  children: ReactNode;
  onClick: () => void;
  label: string;
  active?: boolean;
  danger?: boolean;
  showLabel?: boolean;
  /** The button's menu is open: its tooltip would lie over it. */
  menuOpen?: boolean;
}

/** An icon button of the reader, its label as tooltip and accessible name (and as text when asked). */
export function ToolbarButton({
  children,
  onClick,
  label,
  active = false,
  danger = false,
  showLabel = false,
  menuOpen = false,
}: ToolbarButtonProps) {
  const className = `toolbar-btn${active ? " is-active" : ""}${danger ? " toolbar-btn--danger" : ""}`;
  const { anchor, tooltip } = useTooltip(label, { hidden: menuOpen });
  return (
    <>
      <button type="button" className={className} aria-label={label} onClick={onClick} {...anchor}>
        {children}
        {showLabel && <span className="toolbar-btn__label">{label}</span>}
      </button>
      {tooltip}
    </>
  );
}
