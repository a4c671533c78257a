// Where the desktop integration's cards (notifications, updates) go on the advanced page. The pane
// keeps this element as the last child of the settings column, so cards mounted into it by a portal
// always follow the page's own cards, whichever of the two React commits first. The slot does not
// box its cards: it is laid out as if they were the column's own children.
export const desktopCardsSlotClass = "settings-col__desktop";

/** The slot of the settings column shown now, or null while no settings page is shown. */
export function findDesktopCardsSlot(root: ParentNode = document): HTMLElement | null {
  return root.querySelector<HTMLElement>(`.settings-col > .${desktopCardsSlotClass}`);
}
