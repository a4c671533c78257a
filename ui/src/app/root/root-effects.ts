// The root's effects, each tied to the state it depends on.
import { useEffect, useRef } from "react";
import { hostEvents, listen, pendingDisposer } from "../../host";
import { authLostEvent, logoutEvent, notificationsPrefEvent, openAboutEvent } from "../../page/page-events";
import { linkOf } from "../../page/external-links";
import type { RootDesktopIntegration } from "./mail-view-parts";

/** The About dialog opens from the window event and from the application menu's host event. */
export function useAboutListeners(open: () => void): void {
  useEffect(() => {
    window.addEventListener(openAboutEvent, open);
    const unlistenMenu = pendingDisposer(listen(hostEvents.menuAbout, open));
    return () => {
      window.removeEventListener(openAboutEvent, open);
      unlistenMenu();
    };
  }, [open]);
}

/** Starts the desktop integration while the mail view is shown and stops it when it goes. */
export function useDesktopIntegration(desktop: RootDesktopIntegration | undefined, mailActive: boolean): void {
  useEffect(() => {
    if (!desktop) return undefined;
    if (!mailActive) {
      desktop.stopDesktopBridge();
      return undefined;
    }
    desktop.refreshBadgesFromCaches();
    desktop.startDesktopBridge();
    const stopClicks = pendingDisposer(desktop.listenNotificationClicks());
    desktop.resumePendingOpen();
    const reconfigure = () => desktop.configureWatcher();
    window.addEventListener(notificationsPrefEvent, reconfigure);
    return () => {
      desktop.stopDesktopBridge();
      stopClicks();
      window.removeEventListener(notificationsPrefEvent, reconfigure);
    };
  }, [desktop, mailActive]);
}

interface SessionHandlers {
  onAuthLost: () => void;
  onLogout: () => void;
  onAddAccount: () => void;
}

/** Inside editable content (a message being written), a link is text, not a command to the program. */
function isInsideEditable(element: Element): boolean {
  const editable = element.closest("[contenteditable]");
  return editable !== null && editable.getAttribute("contenteditable") !== "false";
}

/** What a click on a link means for the session: sign out, add an account, or nothing. */
export function sessionLinkAction(href: string): "logout" | "add-account" | null {
  if (href === "/logout") return "logout";
  if (href.startsWith("/login") && (href.includes("add=1") || href.includes("add=true"))) return "add-account";
  return null;
}

/** While signed in: the session-loss and sign-out events, and the "/logout" and add-account links. */
export function useSessionEvents(signedIn: boolean, handlers: SessionHandlers): void {
  // The listeners live as long as the session; the latest handlers are read through the ref.
  const latest = useRef(handlers);
  useEffect(() => {
    latest.current = handlers;
  });

  useEffect(() => {
    if (!signedIn) return undefined;
    const onAuthLost = () => latest.current.onAuthLost();
    const onLogout = () => latest.current.onLogout();
    // Bubbling phase: the entry module's capture-phase handler has already taken external links.
    const onClick = (event: MouseEvent) => {
      // A click the view cancelled (the user chose to stay) is no command.
      if (event.defaultPrevented) return;
      const link = linkOf(event);
      if (!link || isInsideEditable(link)) return;
      const action = sessionLinkAction(link.getAttribute("href") ?? "");
      if (!action) return;
      event.preventDefault();
      if (action === "logout") latest.current.onLogout();
      else latest.current.onAddAccount();
    };
    window.addEventListener(authLostEvent, onAuthLost);
    window.addEventListener(logoutEvent, onLogout);
    document.addEventListener("click", onClick);
    return () => {
      window.removeEventListener(authLostEvent, onAuthLost);
      window.removeEventListener(logoutEvent, onLogout);
      document.removeEventListener("click", onClick);
    };
  }, [signedIn]);
}
