// Whether a settings page has what it shows. A page whose load failed says so and saves nothing:
// its form holds defaults, not the stored settings, and a save would write them over those.
import { translate } from "../i18n";

export type LoadStatus = "loading" | "loaded" | "failed";

export const loadFailedText = (): string => translate("Could not load these settings. Please try again.");

/**
 * One status from a page's several loads: "loaded" once every one has arrived, "failed" at the
 * first failure (reported once), since a page that misses any part cannot show what it saves over.
 */
export function joinedLoads(parts: number, settled: (status: "loaded" | "failed", error?: unknown) => void) {
  let waiting = parts;
  let failed = false;
  return {
    arrived() {
      waiting -= 1;
      if (waiting === 0 && !failed) settled("loaded");
    },
    failed(error: unknown) {
      if (failed) return;
      failed = true;
      settled("failed", error);
    },
  };
}
