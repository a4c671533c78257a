// Escape closes the reader's open popovers one at a time, before the mail view's own Escape
// (which would close the message) can hear it.
import { useEffect, useRef } from "react";

/**
 * `closers` lists a close function for each popover in the order Escape closes them, null for
 * one that is not open. While `dialogOpen`, Escape belongs to the dialog.
 */
export function usePopoverEscape(closers: readonly ((() => void) | null)[], dialogOpen: boolean): void {
  const latest = useRef(closers);
  latest.current = closers;
  const anyOpen = closers.some(Boolean);

  useEffect(() => {
    if (!anyOpen || dialogOpen) return undefined;
    const onKey = (event: KeyboardEvent) => {
      if (event.key !== "Escape") return;
      const close = latest.current.find(Boolean);
      if (!close) return;
      event.preventDefault();
      event.stopImmediatePropagation();
      close();
    };
    window.addEventListener("keydown", onKey, true);
    return () => window.removeEventListener("keydown", onKey, true);
  }, [anyOpen, dialogOpen]);
}
