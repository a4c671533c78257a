import type { ReactNode } from "react";

export interface RichTextButtonProps {
  onClick: () => void;
  title: string;
  children: ReactNode;
}

/** A toolbar button that leaves the focus and the selection in the editor when pressed. */
export function RichTextButton({ onClick, title, children }: RichTextButtonProps) {
  return (
    <button
      type="button"
      className="rt-btn"
      title={title}
      aria-label={title}
      onMouseDown={(event) => event.preventDefault()}
      onClick={onClick}
    >
      {children}
    </button>
  );
}
