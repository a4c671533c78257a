import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import { installExternalLinks } from "./app/external-links";
import { DesktopRoot } from "./app/root/DesktopRoot";
import { desktopRootParts } from "./app/root/root-parts";
import { connectThemeSync, initTheme } from "./app/theme";
import { initLocale } from "./i18n";
import { api, rootSession, SignInScreen } from "./service";
import "./styles/index.css";

// Start-up order matters: language and theme settle before anything renders; the document is
// marked as the desktop program before the first component asks `isDesktopApp`.
initLocale();
initTheme();
document.documentElement.classList.add("desktop-app");
installExternalLinks();

// The screens and services the root hosts.
desktopRootParts.session = rootSession;
desktopRootParts.SignInScreen = SignInScreen;
// The interface is one script, so the service client is there anyway: no lazy import to make.
connectThemeSync((theme) => api.updatePreferences({ theme }));

const container = document.getElementById("root");
if (!container) throw new Error("The entry page has no #root element");
createRoot(container).render(
  <StrictMode>
    <DesktopRoot />
  </StrictMode>,
);
