// Links that must leave the program: the system browser for web pages, the mail program for
// "mailto:". The shell's opener checks the scheme again and refuses anything else.
import { openUrl } from "../host";

declare global {
  interface Window {
    /** Opens a URL outside the program; the reader's message frames and other components call it. */
    __orvantaOpenExternal?: (url: string) => void;
  }
}

const EXTERNAL_HREF = /^(https?|mailto):/i;

/** Hands a URL to the system's default handler; a refusal or failure is dropped. */
export function openExternal(url: string): void {
  openUrl(url).catch(() => undefined);
}

/** The nearest anchor with an href from the click target up, the target included. */
export function linkOf(event: Event): HTMLAnchorElement | null {
  const target = event.target;
  return target instanceof Element ? target.closest<HTMLAnchorElement>("a[href]") : null;
}

/** Primary-button clicks on web and mail links open outside; everything else goes on to the page. */
export function handleExternalLinkClick(event: MouseEvent): void {
  if (event.defaultPrevented || event.button !== 0) return;
  const link = linkOf(event);
  // A download link saves a file in the page; it is no page to leave for.
  if (!link || link.hasAttribute("download")) return;
  const href = link.getAttribute("href") ?? "";
  if (!EXTERNAL_HREF.test(href)) return;
  event.preventDefault();
  openExternal(href);
}

export function installExternalLinks(): void {
  window.__orvantaOpenExternal = openExternal;
  // Capture phase, so this runs before any component's own click handler.
  document.addEventListener("click", handleExternalLinkClick, true);
}
