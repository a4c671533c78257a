import { useEffect, type RefObject } from "react";

/**
 * Keyboard and focus shared by the modal dialogs: while open, Escape runs `onEscape` (nothing when it
 * is undefined), and focus moves to `initialFocus` on opening and again whenever one of `rerunOn`
 * changes. Focus is deliberately not trapped inside the dialog.
 */
export function useDialogKeyboard(
  open: boolean,
  onEscape: (() => void) | undefined,
  initialFocus: RefObject<HTMLElement | null>,
  rerunOn: readonly unknown[],
): void {
  useEffect(() => {
    if (!open) return undefined;
    const onKeyDown = (event: KeyboardEvent) => {
      if (event.key === "Escape" && onEscape) onEscape();
    };
    window.addEventListener("keydown", onKeyDown);
    initialFocus.current?.focus();
    return () => window.removeEventListener("keydown", onKeyDown);
    // The listed values are the ones that re-run the effect by design; see the doc comment.
  }, [open, ...rerunOn]);
}
