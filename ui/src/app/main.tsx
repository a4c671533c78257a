import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import { initLocale } from "../i18n";
import { installExternalLinks } from "../page/external-links";
import { connectThemeSync, initTheme } from "../page/theme";
import { api } from "../service";
import { Mailbox, type MailboxPanes } from "../mailbox";
import { SettingsPane } from "../settings";
import { ComposeRestoreOffer, Composer } from "../composer";
import { ReadingPane } from "../reader";
import { PaneBoundary } from "../kit/PaneBoundary";
import { DesktopRoot } from "./root/DesktopRoot";
import type { MailViewParts } from "./root/mail-view-parts";
// After the components, whose own style sheets come first in the built sheet.
import "../styles/index.css";

// Start-up order matters: language and theme settle before anything renders; the document is
// marked as the desktop program before the first component asks `isDesktopApp`.
initLocale();
initTheme();
document.documentElement.classList.add("desktop-app");
installExternalLinks();

// The interface is one script, so the service client is there anyway: no lazy import to make.
connectThemeSync((theme) => api.updatePreferences({ theme }));

// The mail view after sign-in, with the panes it lays out beside its list; the desktop integration
// joins these parts when it is built.
const panes: Partial<MailboxPanes> = { ReadingPane, SettingsPane, Composer, ComposeRestore: ComposeRestoreOffer };
const MailView = () => <Mailbox panes={panes} />;
const parts: MailViewParts = { Mailbox: MailView };

const container = document.getElementById("root");
if (!container) throw new Error("The entry page has no #root element");
createRoot(container).render(
  <StrictMode>
    <PaneBoundary className="pane-failed--window">
      <DesktopRoot parts={parts} />
    </PaneBoundary>
  </StrictMode>,
);
