import { useEffect, useRef, useState, type FormEvent } from "react";
import { useStore } from "../base";
import { translate, useLocale } from "../i18n";
import { BrandLogotype } from "../kit/BrandLogotype";
import { FormError } from "../kit/FormError";
import { FormField } from "../kit/FormField";
import { serviceOrigin } from "../page/build-settings";
import { openExternal } from "../page/external-links";
import { SignInLanguageSwitcher } from "./SignInLanguageSwitcher";
import { createSignInOps, loginNote, type SignInApi } from "./sign-in-ops";
import "./sign-in-screen.css";

const sellingPoints = [
  "Your domain, our mail server",
  "Server-side filters and auto-reply",
  "Same mailbox on desktop, web, and mobile",
];

export interface SignInScreenProps {
  /** The service's sign-in requests; the entry hands in the client. */
  api: SignInApi;
  /** True only when signing in another account on top of an existing session. */
  addingAccount: boolean;
  /** Given only while adding an account: back to the mail view. */
  onCancelAdd?: () => void;
  onAuthenticated: () => void;
  /** The screen follows a session the service refused: it says so until the user tries again. Read once, when it mounts. */
  sessionExpired?: boolean;
}

/** The sign-in screen: e-mail and password, then the two-factor code when the service asks for it. */
export function SignInScreen({
  api,
  onAuthenticated,
  addingAccount = false,
  onCancelAdd,
  sessionExpired = false,
}: SignInScreenProps) {
  useLocale();
  const [ops] = useState(() => createSignInOps(api, { sessionExpired }));
  const state = useStore(ops.store);
  const { email, password, code, error, busy } = state;
  const codeInput = useRef<HTMLInputElement>(null);
  const twoFactor = state.challengeToken !== null;

  useEffect(() => {
    if (twoFactor) codeInput.current?.focus();
  }, [twoFactor]);

  // Backing out of the screen cancels the attempt on its way, so it stores nothing.
  useEffect(() => () => ops.cancel(), [ops]);

  const submitLogin = (event: FormEvent) => {
    event.preventDefault();
    void ops.submitLogin(onAuthenticated);
  };

  const submitCode = (event: FormEvent) => {
    event.preventDefault();
    void ops.submitCode(onAuthenticated);
  };

  const loginPanel = (
    <div className="c-auth-stage__panel c-auth-stage__panel--login">
      <h1 className="c-split__title">{translate(addingAccount ? "Add account" : "Sign in")}</h1>
      <p className="c-split__sub">
        {translate(
          addingAccount
            ? "Sign in with another mailbox email and password."
            : "Sign in with your mailbox email and password.",
        )}
      </p>
      <FormError message={loginNote(state)} />
      <form className="c-form" onSubmit={submitLogin}>
        <FormField
          id="desktop-email"
          label={translate("Email")}
          type="email"
          name="email"
          autoComplete="username"
          required
          placeholder="you@company.com"
          value={email}
          onChange={(event) => ops.type({ email: event.target.value })}
        />
        <FormField
          id="desktop-password"
          label={translate("Password")}
          type="password"
          name="password"
          autoComplete="current-password"
          required
          value={password}
          onChange={(event) => ops.type({ password: event.target.value })}
        />
        <button className="btn btn--primary btn--md mt-1" type="submit" disabled={busy}>
          {translate(busy ? "Signing in…" : addingAccount ? "Add account" : "Sign in")}
        </button>
      </form>
      <p className="c-split__alt">
        <button
          type="button"
          className="text-link"
          onClick={() => openExternal(`${serviceOrigin}/mail/forgot-password`)}
        >
          {translate("Forgot password?")}
        </button>
      </p>
      {addingAccount && onCancelAdd ? (
        <p className="c-split__alt">
          <button
            type="button"
            className="text-link c-auth-stage__back"
            onClick={() => {
              ops.cancel();
              onCancelAdd();
            }}
          >
            {translate("Back")}
          </button>
        </p>
      ) : null}
    </div>
  );

  const twoFactorPanel = (
    <div className="c-auth-stage__panel c-auth-stage__panel--two-factor">
      <h1 className="c-split__title">{translate("Two-factor authentication")}</h1>
      <p className="c-split__sub">
        {translate("Enter the 6-digit code from your authenticator app, or a recovery code.")}
      </p>
      <FormError message={error} />
      <form className="c-form" onSubmit={submitCode}>
        <FormField
          ref={codeInput}
          id="desktop-2fa"
          label={translate("Verification code")}
          type="text"
          name="code"
          required
          autoComplete="one-time-code"
          inputMode="numeric"
          autoCapitalize="off"
          spellCheck={false}
          placeholder="123456"
          value={code}
          onChange={(event) => ops.type({ code: event.target.value })}
        />
        <button className="btn btn--primary btn--md mt-1" type="submit" disabled={busy || code.trim() === ""}>
          {translate(busy ? "Verifying…" : "Verify")}
        </button>
      </form>
      <p className="c-split__alt">
        <button type="button" className="text-link c-auth-stage__back" onClick={ops.leaveTwoFactor}>
          {translate("Back")}
        </button>
      </p>
    </div>
  );

  return (
    <main className="c-split desktop-login">
      <section className="c-split__form">
        <header className="c-split__header desktop-login__header">
          <div className="c-split__brand">
            <BrandLogotype />
          </div>
        </header>
        <div className="c-split__form-inner">
          <div
            className={twoFactor ? "c-auth-stage is-two-factor" : "c-auth-stage"}
            data-two-factor-pending={twoFactor ? "true" : "false"}
          >
            {twoFactor ? twoFactorPanel : loginPanel}
          </div>
        </div>
        <footer className="c-split__footer">
          <SignInLanguageSwitcher />
        </footer>
      </section>
      <section className="c-split__hero">
        <div className="c-split__hero-inner">
          <h2 className="c-split__hero-title">{translate("Email on your own domain, fully managed.")}</h2>
          <p className="c-split__hero-desc">
            {translate(
              "Company mailboxes on your domain — filters, auto-reply, and webmail that stay with the server.",
            )}
          </p>
          <ul className="c-split__points">
            {sellingPoints.map((point) => (
              <li key={point}>{translate(point)}</li>
            ))}
          </ul>
        </div>
        <div className="c-split__glow" aria-hidden="true" />
      </section>
    </main>
  );
}
