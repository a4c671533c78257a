// The composer, as the entry hands it to the mail view (loaded the first time a message is written),
// and the offer to restore a message kept aside, which the mail view shows at once.
export { Composer } from "./composer-on-demand";
export { ComposeRestoreOffer } from "./components/ComposeRestoreOffer";
