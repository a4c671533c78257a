// Renders the desktop cards into the Advanced settings page's slot, after the page's own cards,
// while that page is shown. The cards are a list, in the order they appear.
import { useEffect, useState, type ComponentType } from "react";
import { createPortal } from "react-dom";
import { findDesktopCardsSlot } from "../../settings";
import { onLocationChange } from "./location-changes";

const isAdvancedPath = (path: string): boolean => path === "/settings/advanced" || path === "/settings/advanced/";

function currentSlot(): HTMLElement | null {
  return isAdvancedPath(window.location.pathname) ? findDesktopCardsSlot(document) : null;
}

export function DesktopCardsSlot({ cards }: { cards: readonly ComponentType[] }) {
  const [slot, setSlot] = useState<HTMLElement | null>(currentSlot);
  useEffect(() => {
    const check = () => setSlot(currentSlot());
    check();
    const observer = new MutationObserver(check);
    observer.observe(document.body, { childList: true, subtree: true });
    const stopLocation = onLocationChange(check);
    return () => {
      observer.disconnect();
      stopLocation();
    };
  }, []);
  if (!slot) return null;
  return createPortal(
    <>
      {cards.map((Card, index) => (
        <Card key={index} />
      ))}
    </>,
    slot,
  );
}
