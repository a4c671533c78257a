// The desktop integration's outside in the running program.
import { translate } from "../i18n";
import { serviceOrigin } from "../page/build-settings";
import { getCheckInterval } from "../page/check-interval";
import { loadPage } from "../page/navigation";
import { api } from "../service";
import { detectPlatform } from "./badge/platform";
import type { DesktopDeps } from "./desktop-deps";

export function windowDesktopDeps(): DesktopDeps {
  return {
    api,
    location: {
      path: () => window.location.pathname,
      push: (path) => window.history.pushState(null, "", path),
      load: loadPage,
    },
    translate,
    serviceOrigin,
    checkIntervalMinutes: getCheckInterval,
    platform: () => detectPlatform(),
    setTimeout: (run, ms) => window.setTimeout(run, ms),
  };
}
