import { useEffect, useRef, useState, type FormEvent } from "react";
import { translate, useLocale } from "../i18n";
import { BrandLogotype } from "../kit/BrandLogotype";
import { FormError } from "../kit/FormError";
import { FormField } from "../kit/FormField";
import { serviceOrigin } from "../page/build-settings";
import { openExternal } from "../page/external-links";
import { errorText, isCancelledError, isTwoFactorChallenge, signIn, verifyTwoFactor } from "../service";
import { SignInLanguageSwitcher } from "./SignInLanguageSwitcher";
import "./sign-in-screen.css";

const sellingPoints = [
  "Your domain, our mail server",
  "Server-side filters and auto-reply",
  "Same mailbox on desktop, web, and mobile",
];

export interface SignInScreenProps {
  /** True only when signing in another account on top of an existing session. */
  addingAccount: boolean;
  /** Given only while adding an account: back to the mail view. */
  onCancelAdd?: () => void;
  onAuthenticated: () => void;
  /** The screen follows a session the service refused: it says so until the user tries again. */
  sessionExpired?: boolean;
}

/** The sign-in screen: e-mail and password, then the two-factor code when the service asks for it. */
export function SignInScreen({ onAuthenticated, addingAccount = false, onCancelAdd, sessionExpired = false }: SignInScreenProps) {
  useLocale();
  const [email, setEmail] = useState("");
  const [password, setPassword] = useState("");
  const [code, setCode] = useState("");
  const [challengeToken, setChallengeToken] = useState<string | null>(null);
  const [error, setError] = useState("");
  // Translated as it is shown, so it follows the language switcher like the rest of the screen.
  const [expiryShown, setExpiryShown] = useState(sessionExpired);
  const [busy, setBusy] = useState(false);
  const codeInput = useRef<HTMLInputElement>(null);
  // The sign-in or verification on its way; backing out of the screen cancels it, so it stores nothing.
  const attempt = useRef<AbortController | null>(null);
  const twoFactor = challengeToken !== null;

  useEffect(() => {
    if (twoFactor) codeInput.current?.focus();
  }, [twoFactor]);

  useEffect(() => () => attempt.current?.abort(), []);

  const startAttempt = (): AbortSignal => {
    attempt.current = new AbortController();
    return attempt.current.signal;
  };

  const submitLogin = async (event: FormEvent) => {
    event.preventDefault();
    setError("");
    setExpiryShown(false);
    setBusy(true);
    try {
      const answer = await signIn(email, password, startAttempt());
      if (isTwoFactorChallenge(answer)) {
        setCode("");
        setChallengeToken(typeof answer.challengeToken === "string" ? answer.challengeToken : "");
      } else {
        onAuthenticated();
      }
    } catch (failure) {
      if (!isCancelledError(failure)) setError(errorText(failure, "Sign-in failed"));
    } finally {
      setBusy(false);
    }
  };

  const submitCode = async (event: FormEvent) => {
    event.preventDefault();
    if (challengeToken === null) return;
    setError("");
    setBusy(true);
    try {
      await verifyTwoFactor(challengeToken, code, startAttempt());
      onAuthenticated();
    } catch (failure) {
      if (!isCancelledError(failure)) setError(errorText(failure, "Verification failed"));
    } finally {
      setBusy(false);
    }
  };

  const leaveTwoFactor = () => {
    setChallengeToken(null);
    setCode("");
    setError("");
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
      <FormError message={error || (expiryShown ? translate("Session expired. Please log in again.") : "")} />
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
          onChange={(event) => setEmail(event.target.value)}
        />
        <FormField
          id="desktop-password"
          label={translate("Password")}
          type="password"
          name="password"
          autoComplete="current-password"
          required
          value={password}
          onChange={(event) => setPassword(event.target.value)}
        />
        <button className="btn btn--primary btn--md mt-1" type="submit" disabled={busy}>
          {translate(busy ? "Signing in…" : addingAccount ? "Add account" : "Sign in")}
        </button>
      </form>
      <p className="c-split__alt">
        <button type="button" className="text-link" onClick={() => openExternal(`${serviceOrigin}/mail/forgot-password`)}>
          {translate("Forgot password?")}
        </button>
      </p>
      {addingAccount && onCancelAdd ? (
        <p className="c-split__alt">
          <button
            type="button"
            className="text-link c-auth-stage__back"
            onClick={() => {
              attempt.current?.abort();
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
      <p className="c-split__sub">{translate("Enter the 6-digit code from your authenticator app, or a recovery code.")}</p>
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
          onChange={(event) => setCode(event.target.value)}
        />
        <button className="btn btn--primary btn--md mt-1" type="submit" disabled={busy || code.trim() === ""}>
          {translate(busy ? "Verifying…" : "Verify")}
        </button>
      </form>
      <p className="c-split__alt">
        <button type="button" className="text-link c-auth-stage__back" onClick={leaveTwoFactor}>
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
            {translate("Company mailboxes on your domain — filters, auto-reply, and webmail that stay with the server.")}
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
