// Mounts the desktop cards into the advanced settings page's slot for them, whenever that page is
// shown: the mail view draws the settings pane itself, so the cards follow its slot as it comes and goes.
import { useEffect, useState, type ReactNode } from "react";
import { createPortal } from "react-dom";
import { findDesktopCardsSlot } from "../settings";

const advancedPath = /^\/settings\/advanced\/?$/;

function currentSlot(): HTMLElement | null {
  return advancedPath.test(window.location.pathname) ? findDesktopCardsSlot() : null;
}

export function AdvancedSettingsPortal({ children }: { children: ReactNode }) {
  const [slot, setSlot] = useState<HTMLElement | null>(currentSlot);
  useEffect(() => {
    const recheck = () => setSlot(currentSlot());
    // The pane re-renders on navigation inside the page, which changes the document; a history
    // step away changes the path first.
    const observer = new MutationObserver(recheck);
    observer.observe(document.body, { childList: true, subtree: true });
    window.addEventListener("popstate", recheck);
    recheck();
    return () => {
      observer.disconnect();
      window.removeEventListener("popstate", recheck);
    };
  }, []);
  return slot ? createPortal(children, slot) : null;
}
