// Whether a settings page has what it shows. A page whose load failed says so and saves nothing:
// its form holds defaults, not the stored settings, and a save would write them over those.
import { translate } from "../i18n";

export type LoadStatus = "loading" | "loaded" | "failed";

export const loadFailedText = (): string => translate("Could not load these settings. Please try again.");
