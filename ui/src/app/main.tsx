import "./entry-start-mark";
import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import { initLocale } from "../i18n";
import { installExternalLinks } from "../page/external-links";
import { connectThemeSync, initTheme } from "../page/theme";
import { api, connectSessions, registerDesktopHooks } from "../service";
import {
  Mailbox,
  type ComposerProps,
  type MailboxPanes,
  type ReadingPaneProps,
  type SettingsPaneProps,
} from "../mailbox";
import { SettingsPane } from "../settings";
import { ComposeRestoreOffer, Composer } from "../composer";
import { ReadingPane } from "../reader";
import { HelpCenter } from "../help";
import {
  createDesktopIntegration,
  detectPlatform,
  NotificationPrompt,
  NotificationSettingsCard,
  UpdatesCard,
  useUpdatePrompt,
  windowDesktopDeps,
} from "../desktop";
import { PaneBoundary } from "../kit/PaneBoundary";
import { DesktopRoot } from "./root/DesktopRoot";
import { FirstScreenLayout } from "./root/FirstScreenLayout";
import type { MailViewParts } from "./root/mail-view-parts";
// After the components, whose own style sheets come first in the built sheet.
import "../styles/index.css";

// Start-up order matters: language and theme settle before anything renders; the document is
// marked as the desktop program before the first component asks `isDesktopApp`. A language other
// than English has its texts in a chunk of their own: the first render waits for them (below).
const languageReady = initLocale();
initTheme();
document.documentElement.classList.add("desktop-app");
installExternalLinks();

// The request core reaches the stored sessions through this link, made before the first request.
connectSessions();
// The service client is part of the entry script (the first screen needs it), so the theme store is
// handed it directly.
connectThemeSync((theme) => api.updatePreferences({ theme }));

// The desktop integration, one per page: the service layer reaches it through its hooks, the mail
// view and the root through the parts handed to them.
const desktop = createDesktopIntegration(windowDesktopDeps());
registerDesktopHooks(desktop.serviceHooks);
const NotificationsCard = () => <NotificationSettingsCard deps={desktop.card} />;
// The Advanced page's desktop cards, in the order they follow its own cards.
const desktopCards = [NotificationsCard, UpdatesCard];
const platform = detectPlatform();
const MailViewCompanions = () => <NotificationPrompt active platform={platform} />;

// The mail view after sign-in, with the panes it lays out beside its list; the reader and the
// composer are handed the service client here, the settings view the desktop cards.
const ReaderPane = (props: ReadingPaneProps) => <ReadingPane {...props} api={api} />;
const ComposerPane = (props: ComposerProps) => <Composer {...props} api={api} />;
const SettingsView = (props: SettingsPaneProps) => <SettingsPane {...props} advancedCards={desktopCards} />;
const panes: Partial<MailboxPanes> = {
  ReadingPane: ReaderPane,
  SettingsPane: SettingsView,
  HelpCenter,
  Composer: ComposerPane,
  ComposeRestore: ComposeRestoreOffer,
};
const MailView = () => <Mailbox panes={panes} desktop={desktop.mailbox} />;
const parts: MailViewParts = { Mailbox: MailView, desktop: desktop.root, MailViewCompanions, useUpdatePrompt };

const container = document.getElementById("root");
if (!container) throw new Error("The entry page has no #root element");
// Not a top-level await: the entry script finishes evaluating first, so no chunk it loads ever waits
// for it (and the bundler keeps the modules the entry shares with its chunks in the entry script).
void languageReady.then(() =>
  createRoot(container).render(
    <StrictMode>
      <PaneBoundary className="pane-failed--window">
        <DesktopRoot signInApi={api} parts={parts} />
        <FirstScreenLayout />
      </PaneBoundary>
    </StrictMode>,
  ),
);
