import { useEffect, useState } from "react";
import { isMac } from "./platform";
import { WindowControls } from "./WindowControls";

export type ChromeVariant = "login" | "mail";

const MARK_CLASSES = ["desktop-app", "desktop-macos", "desktop-windows"];

/**
 * The title-bar strip of the frameless window: two drag regions (the shell's page script moves the
 * window from elements carrying data-orvanta-drag-region) and, except on macOS, the window buttons.
 * It also marks the document with the system and the layout beneath, which the styles key on.
 */
export function DesktopChrome({ variant }: { variant: ChromeVariant }) {
  // Starts as macOS so the very first frame shows no buttons that might have to disappear.
  const [mac, setMac] = useState(true);

  useEffect(() => {
    const onMac = isMac();
    setMac(onMac);
    const root = document.documentElement;
    root.classList.add("desktop-app", onMac ? "desktop-macos" : "desktop-windows");
    root.classList.remove(onMac ? "desktop-windows" : "desktop-macos");
    root.setAttribute("data-desktop-chrome", variant);
    return () => {
      root.classList.remove(...MARK_CLASSES);
      root.removeAttribute("data-desktop-chrome");
    };
  }, [variant]);

  return (
    <div className={`desktop-chrome desktop-chrome--${variant}`} aria-hidden={mac ? true : undefined}>
      <div className="desktop-chrome__drag desktop-chrome__drag--leading" data-orvanta-drag-region="true" />
      <div className="desktop-chrome__drag desktop-chrome__drag--trailing" data-orvanta-drag-region="true" />
      {mac ? null : <WindowControls />}
    </div>
  );
}
