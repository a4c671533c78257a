import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import { installExternalLinks } from "./app/external-links";
import { DesktopRoot } from "./app/root/DesktopRoot";
import { initTheme } from "./app/theme";
import { initLocale } from "./i18n";
import "./styles/index.css";

// Start-up order matters: language and theme settle before anything renders; the document is
// marked as the desktop program before the first component asks `isDesktopApp`.
initLocale();
initTheme();
document.documentElement.classList.add("desktop-app");
installExternalLinks();

const container = document.getElementById("root");
if (!container) throw new Error("The entry page has no #root element");
createRoot(container).render(
  <StrictMode>
    <DesktopRoot />
  </StrictMode>,
);
