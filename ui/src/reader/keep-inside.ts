// A popover anchored to a narrow element would run past the pane's right edge, where the pane
// clips it. It is moved left, and narrowed if it must, to stay inside the pane.
import { useLayoutEffect, type RefObject } from "react";

interface Span {
  left: number;
  right: number;
}

/** The pixels to move a box spanning `box` left, and its widest width, to lie within `bounds` less `margin` each side. */
function placeInside(box: Span, bounds: Span, margin: number): { shift: number; maxWidth: number } {
  const maxWidth = Math.max(0, bounds.right - bounds.left - 2 * margin);
  const width = Math.min(box.right - box.left, maxWidth);
  const overflow = box.left + width - (bounds.right - margin);
  const roomLeft = box.left - (bounds.left + margin);
  return { shift: Math.max(0, Math.min(overflow, roomLeft)), maxWidth };
}

/** The nearest ancestor that clips what runs out of it, else the window. */
function clippingBounds(element: HTMLElement): Span {
  for (let node = element.parentElement; node; node = node.parentElement) {
    const { overflowX } = getComputedStyle(node);
    if (overflowX !== "visible") {
      const box = node.getBoundingClientRect();
      return { left: box.left, right: box.left + node.clientWidth };
    }
  }
  return { left: 0, right: document.documentElement.clientWidth };
}

/** Keeps the element inside whatever clips it, on mount and whenever the window's size changes. */
export function useKeepInside(ref: RefObject<HTMLElement | null>, margin: number): void {
  useLayoutEffect(() => {
    const element = ref.current;
    if (!element) return undefined;
    const place = () => {
      element.style.removeProperty("left");
      element.style.removeProperty("max-width");
      const box = element.getBoundingClientRect();
      const { shift, maxWidth } = placeInside({ left: box.left, right: box.right }, clippingBounds(element), margin);
      element.style.maxWidth = `${maxWidth}px`;
      if (shift > 0) element.style.left = `${element.offsetLeft - shift}px`;
    };
    place();
    window.addEventListener("resize", place);
    return () => window.removeEventListener("resize", place);
  }, [ref, margin]);
}
