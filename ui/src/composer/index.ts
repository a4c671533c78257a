// The composer, as the entry hands it to the mail view.
export { Composer } from "./components/Composer";
export { ComposeRestoreOffer } from "./components/ComposeRestoreOffer";
