// The settings view, as the entry hands it to the mail view (loaded the first time settings open), the
// slot of the desktop cards, and what those cards are built of.
export { SettingsPane } from "./settings-on-demand";
export { desktopCardsSlotClass, findDesktopCardsSlot } from "./desktop-cards-slot";
export { usePage } from "./page-state";
export { ToggleSwitch } from "./ToggleSwitch";
export { CardHead } from "./card-parts";
