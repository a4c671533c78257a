// The settings view, as the entry hands it to the mail view, and the slot of the desktop cards.
export { SettingsPane } from "./SettingsPane";
export { desktopCardsSlotClass, findDesktopCardsSlot } from "./desktop-cards-slot";
export { ToggleSwitch } from "./ToggleSwitch";
export { CardHead } from "./card-parts";
