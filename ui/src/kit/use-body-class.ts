import { useLayoutEffect } from "react";

/**
 * Puts class `name` on the body while `present` holds. The classes change the layout around the
 * panes, so they are set in the commit that shows them: from a passive effect they would arrive
 * after the window was laid out once without them, and it would be styled and laid out again.
 */
export function useBodyClass(name: string, present = true): void {
  useLayoutEffect(() => {
    if (!present) return undefined;
    document.body.classList.add(name);
    return () => document.body.classList.remove(name);
  }, [name, present]);
}
