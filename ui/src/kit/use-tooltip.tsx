import {
  useEffect,
  useLayoutEffect,
  useRef,
  useState,
  type FocusEvent,
  type KeyboardEvent,
  type MouseEvent,
  type ReactNode,
} from "react";
import { createPortal } from "react-dom";
import "./tooltip.css";

/** Where the tooltip stands beside its control. */
export type TooltipSide = "below" | "right";

/** Handlers to spread on the control the tooltip names. */
export interface TooltipAnchorProps {
  onMouseEnter: (event: MouseEvent<HTMLElement>) => void;
  onMouseLeave: () => void;
  onMouseDown: () => void;
  onFocus: (event: FocusEvent<HTMLElement>) => void;
  onBlur: () => void;
  onKeyDown: (event: KeyboardEvent<HTMLElement>) => void;
}

interface Place {
  top: number;
  left: number;
}

const gap = 6;
const viewportMargin = 8;

function placeBeside(anchor: HTMLElement, side: TooltipSide): Place {
  const box = anchor.getBoundingClientRect();
  return side === "right"
    ? { top: box.top + box.height / 2, left: box.right + gap }
    : { top: box.bottom + gap, left: box.left + box.width / 2 };
}

/**
 * One tooltip layer: `show` puts `label` beside `anchor` until `hide`. It stands in a layer of its
 * own, so a clipping column cannot cut it, under the menus' layer, and it leaves with its owner.
 */
export function useTooltipLayer({ side = "below", hidden = false }: { side?: TooltipSide; hidden?: boolean } = {}) {
  const [shownAt, setShownAt] = useState<(Place & { label: string }) | null>(null);
  const tip = useRef<HTMLSpanElement>(null);
  const show = (anchor: HTMLElement, label: string) =>
    setShownAt(label === "" ? null : { ...placeBeside(anchor, side), label });
  const hide = () => setShownAt(null);

  useEffect(() => {
    if (!shownAt) return undefined;
    // A moved page would leave it beside nothing.
    window.addEventListener("scroll", hide, true);
    window.addEventListener("blur", hide);
    return () => {
      window.removeEventListener("scroll", hide, true);
      window.removeEventListener("blur", hide);
    };
  }, [shownAt]);

  const place = hidden ? null : shownAt;
  useLayoutEffect(() => {
    const element = tip.current;
    if (!place || !element || side !== "below") return;
    // Centred under a control at the window's edge it would run out of the window.
    const width = element.getBoundingClientRect().width;
    const left = Math.min(
      Math.max(place.left, viewportMargin + width / 2),
      window.innerWidth - viewportMargin - width / 2,
    );
    element.style.left = `${left}px`;
  }, [place, side]);

  const tooltip: ReactNode = place
    ? createPortal(
        <span
          ref={tip}
          className={`tooltip tooltip--${side}`}
          role="tooltip"
          style={{ top: `${place.top}px`, left: `${place.left}px` }}
        >
          {place.label}
        </span>,
        document.body,
      )
    : null;
  return { show, hide, tooltip };
}

/** Whether a focus came from the keyboard, which is when a tooltip follows the focus. */
export const isKeyboardFocus = (element: Element): boolean => element.matches(":focus-visible");

/**
 * A tooltip of our own for one control, in place of the engine's `title` tooltip, which lies over
 * the menu its button opens and outlives a button that goes away under a resting pointer. Shown on
 * hover and on keyboard focus; it goes on a press (until the pointer comes back) and while `hidden`
 * holds (the control's menu is open).
 */
export function useTooltip(label: string, options: { side?: TooltipSide; hidden?: boolean } = {}) {
  const { show, hide, tooltip } = useTooltipLayer(options);
  const anchor: TooltipAnchorProps = {
    onMouseEnter: (event) => show(event.currentTarget, label),
    onMouseLeave: hide,
    onMouseDown: hide,
    onFocus: (event) => {
      if (isKeyboardFocus(event.currentTarget)) show(event.currentTarget, label);
    },
    onBlur: hide,
    onKeyDown: (event) => {
      if (event.key === "Escape" || event.key === "Enter" || event.key === " ") hide();
    },
  };
  return { anchor, tooltip };
}
