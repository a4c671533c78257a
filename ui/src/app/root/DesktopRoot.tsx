import { useCallback, useEffect, useState } from "react";
import { appVersion } from "../../page/build-settings";
import { DesktopChrome } from "../chrome/DesktopChrome";
import { AboutDialog } from "../about/AboutDialog";
import { openExternal } from "../../page/external-links";
import { loadPage, replacePath } from "../../page/navigation";
import { keepOpenWork } from "../../page/open-work";
import {
  forgetSessionsExpiredNote,
  getAccountToken,
  listAccounts,
  sessionsExpiredNoted,
  signOutAll,
} from "../../service";
import { SignInScreen, type SignInApi } from "../../sign-in";
import type { MailViewParts } from "./mail-view-parts";
import { useBodyClass } from "../../kit/use-body-class";
import { useAboutListeners, useDesktopIntegration, useSessionEvents } from "./root-effects";

const noUpdatePrompt = (): void => undefined;

export interface DesktopRootProps {
  /** The sign-in screen's requests, handed in by the entry. */
  signInApi: SignInApi;
  parts?: MailViewParts;
}

/** Chooses between the sign-in screen and the mail view, and owns About and the global sign-out. */
export function DesktopRoot({ signInApi, parts = {} }: DesktopRootProps) {
  const { desktop, Mailbox, MailViewCompanions, useUpdatePrompt = noUpdatePrompt } = parts;
  const [signedIn, setSignedIn] = useState(() => Boolean(getAccountToken()));
  const [addingAccount, setAddingAccount] = useState(false);
  const [aboutOpen, setAboutOpen] = useState(false);
  // Lost sessions say so on sign-in: found on this page (the auth-lost event) or on the one before.
  const [sessionExpired, setSessionExpired] = useState(sessionsExpiredNoted);
  useEffect(forgetSessionsExpiredNote, []);
  const mailActive = signedIn && !addingAccount;

  useUpdatePrompt(mailActive);
  useBodyClass("has-app-sidebar", mailActive);
  useAboutListeners(useCallback(() => setAboutOpen(true), []));
  useDesktopIntegration(desktop, mailActive);

  const signOut = useCallback(() => {
    // The watcher stops first: it still polls with the tokens being ended, and its report of the
    // active account's lost session would reload the page into another account mid-sign-out.
    // A message being written is saved as a draft first, while the tokens still count.
    void keepOpenWork("leaving")
      .then(() => desktop?.stopDesktopBridge())
      .catch(() => undefined)
      .then(() => signOutAll())
      .catch(() => undefined)
      .then(() => {
        try {
          desktop?.clearAllUnread();
        } finally {
          setAddingAccount(false);
          setSignedIn(false);
        }
      });
  }, [desktop]);

  useSessionEvents(signedIn, {
    onAuthLost: () => {
      const stillSignedIn = listAccounts().length > 0 && Boolean(getAccountToken());
      setAddingAccount(false);
      setSessionExpired(!stillSignedIn);
      // The note stays until the user signs in again: this page may already be loading the next
      // one (an earlier account's lost session), whose sign-in screen must say it too.
      setSignedIn(stillSignedIn);
    },
    onLogout: signOut,
    onAddAccount: () => setAddingAccount(true),
  });

  const onAuthenticated = () => {
    setAddingAccount(false);
    setSessionExpired(false);
    forgetSessionsExpiredNote();
    const path = window.location.pathname;
    if (path === "/" || path === "") replacePath("/inbox");
    if (signedIn) {
      // A new page, so the mail view starts over with the account just added as the active one.
      loadPage("/inbox");
      return;
    }
    setSignedIn(true);
  };

  const about = (
    <AboutDialog open={aboutOpen} onClose={() => setAboutOpen(false)} version={appVersion} onOpenLink={openExternal} />
  );

  if (mailActive) {
    return (
      <div key="mail" className="desktop-root desktop-root--mail">
        <DesktopChrome variant="mail" />
        {Mailbox ? <Mailbox /> : null}
        {MailViewCompanions ? <MailViewCompanions /> : null}
        {about}
      </div>
    );
  }
  return (
    <div key="login" className="desktop-root desktop-root--login">
      <DesktopChrome variant="login" />
      <SignInScreen
        api={signInApi}
        addingAccount={signedIn}
        onCancelAdd={signedIn ? () => setAddingAccount(false) : undefined}
        onAuthenticated={onAuthenticated}
        sessionExpired={sessionExpired}
      />
      {about}
    </div>
  );
}
