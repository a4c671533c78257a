// The mail view's outside in the running program: the service client, the desktop integration the
// entry hands in, the window's clock, address and console, the translation and the folder defaults.
import { translate } from "../i18n";
import { loadPage } from "../page/navigation";
import { api } from "../service";
import type { MailboxDeps, MailboxDesktop } from "./model/deps";
import { defaultFolders, withDefaultFolders } from "./presentation";

const ignore = (): void => undefined;

/** No desktop integration: every call does nothing. */
export const noMailboxDesktop: MailboxDesktop = {
  syncDesktopBadge: ignore,
  requestDesktopPoll: ignore,
  refreshDesktopBadgeFromCaches: ignore,
  clearDesktopBadge: ignore,
};

export function windowMailboxDeps(desktop: MailboxDesktop = noMailboxDesktop): MailboxDeps {
  return {
    api,
    desktop,
    clock: {
      now: () => Date.now(),
      setTimeout: (run, ms) => window.setTimeout(run, ms),
      clearTimeout: (id) => window.clearTimeout(id as number),
      setInterval: (run, ms) => window.setInterval(run, ms),
      clearInterval: (id) => window.clearInterval(id as number),
    },
    location: {
      path: () => window.location.pathname,
      replace: (path) => window.history.replaceState(null, "", path),
      push: (path) => window.history.pushState(null, "", path),
      load: loadPage,
    },
    log: {
      error: (text, cause) => console.error(text, cause),
      warn: (text, detail) => console.warn(text, detail),
    },
    translate,
    folderDefaults: { defaultFolders, withDefaultFolders },
  };
}
