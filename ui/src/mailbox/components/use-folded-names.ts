import type { FocusEvent, MouseEvent } from "react";
import { isKeyboardFocus, useTooltipLayer } from "../../kit/use-tooltip";

/** The entry of the sidebar an event happened in, and the name its folded icon stands for. */
function entryOf(target: EventTarget): { entry: HTMLElement; name: string } | null {
  if (!(target instanceof Element)) return null;
  const entry = target.closest<HTMLElement>("button, a[href]");
  if (!entry) return null;
  const text = entry.querySelector(".folder-item__label, .profile-btn__name, .btn-compose > span")?.textContent ?? "";
  const name = text.trim() || entry.getAttribute("aria-label") || entry.textContent?.trim() || "";
  return name ? { entry, name } : null;
}

/**
 * Names the icons of the folded sidebar beside them, on hover and on keyboard focus: one tooltip
 * for the whole column, since every entry's name is already its hidden label. Off while `active`
 * is false (the names show in full).
 */
export function useFoldedNames(active: boolean) {
  const { show, hide, tooltip } = useTooltipLayer({ side: "right", hidden: !active });
  const showFor = (target: EventTarget) => {
    const found = entryOf(target);
    if (found) show(found.entry, found.name);
    else hide();
  };
  const handlers = {
    onMouseOver: (event: MouseEvent) => showFor(event.target),
    onMouseLeave: hide,
    onMouseDown: hide,
    onFocus: (event: FocusEvent) => {
      if (event.target instanceof Element && isKeyboardFocus(event.target)) showFor(event.target);
    },
    onBlur: hide,
  };
  return { handlers, tooltip };
}
