import type { ReactNode } from "react";

export interface ToolbarButtonProps {
  children: ReactNode;
  onClick: () => void;
  label: string;
  active?: boolean;
  danger?: boolean;
  showLabel?: boolean;
}

/** An icon button of the reader, its label as tooltip and accessible name (and as text when asked). */
export function ToolbarButton({ children, onClick, label, active = false, danger = false, showLabel = false }: ToolbarButtonProps) {
  const className = `toolbar-btn${active ? " is-active" : ""}${danger ? " toolbar-btn--danger" : ""}`;
  return (
    <button type="button" className={className} title={label} aria-label={label} onClick={onClick}>
      {children}
      {showLabel && <span className="toolbar-btn__label">{label}</span>}
    </button>
  );
}
