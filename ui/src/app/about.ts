/** Window event that asks the root to show the About dialog (no detail). */
export const openAboutEvent = "orvanta:open-about";

/** Host event of the application menu's About item (payload null). */
export const menuAboutHostEvent = "orvanta://menu-about";

export function openAbout(): void {
  window.dispatchEvent(new Event(openAboutEvent));
}
