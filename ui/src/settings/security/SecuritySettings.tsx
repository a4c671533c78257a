import { useEffect, type MouseEvent } from "react";
import { translate, useLocale } from "../../i18n";
import { recoveryCodesLeftText } from "../count-text";
import { openExternal } from "../../page/external-links";
import { usePage } from "../../base";
import type { SettingsApi } from "../settings-api";
import { copyWithFlag } from "./copy-text";
import { RecoveryCodesCard } from "./RecoveryCodesCard";
import { createSecurityOps, type SecurityOps, type SecurityState } from "./security-ops";
import { canEnable, hasCode, setupCodeMaxLength } from "./two-factor-rules";
import { CardHead } from "../../kit/CardHead";
import { Field } from "../../kit/Field";
import "./security.css";

// An authenticator link is not a page: it goes to the system's handler and never navigates the
// window (the web view would replace the whole interface with an error page).
function openAuthenticatorLink(event: MouseEvent<HTMLAnchorElement>) {
  event.preventDefault();
  openExternal(event.currentTarget.href);
}

function ErrorNote({ text }: { text: string }) {
  return text ? <p className="set-note set-note--error">{text}</p> : null;
}

function OnCard({ state, ops }: { state: SecurityState; ops: SecurityOps }) {
  const locked = !hasCode(state.code) || state.busy !== "";
  return (
    <section className="set-card">
      <div className="set-card__head security-status">
        <div>
          <h3 className="set-card__title">{translate("Two-factor authentication is on")}</h3>
          <p className="set-card__desc">{recoveryCodesLeftText(state.status?.recoveryCodesRemaining ?? 0)}</p>
        </div>
        <span className="chip chip--success">{translate("Protected")}</span>
      </div>
      <div className="set-card__body">
        <Field
          label={translate("Authenticator or recovery code")}
          hint={translate("A valid code is required to disable 2FA or replace your recovery codes.")}
        >
          <input
            type="text"
            className="input"
            autoComplete="one-time-code"
            autoCapitalize="characters"
            spellCheck={false}
            placeholder={translate("Enter a code to make changes")}
            value={state.code}
            onChange={(event) => ops.setCode(event.target.value)}
          />
        </Field>
        <ErrorNote text={state.error} />
      </div>
      <div className="set-card__foot">
        <button type="button" className="btn btn--danger btn--md" disabled={locked} onClick={() => void ops.disable()}>
          {state.busy === "disable" ? translate("Disabling…") : translate("Disable 2FA")}
        </button>
        <button
          type="button"
          className="btn btn--secondary btn--md"
          disabled={locked}
          onClick={() => void ops.replaceCodes()}
        >
          {state.busy === "recovery" ? translate("Generating…") : translate("Replace recovery codes")}
        </button>
      </div>
    </section>
  );
}

function SetupForm({ state, ops }: { state: SecurityState; ops: SecurityOps }) {
  const setup = state.setup!;
  return (
    <>
      <div className="set-card__body">
        <ol className="security-steps">
          <li>{translate("Open your authenticator app and add a new account.")}</li>
          <li>
            {translate("Enter this setup key:")}
            <div className="security-secret-row">
              <code className="security-secret" tabIndex={0}>
                {setup.secret}
              </code>
              <button
                type="button"
                className="btn btn--secondary btn--md security-secret-row__copy"
                onClick={() => setup.secret && void copyWithFlag(setup.secret, ops.setKeyCopied)}
              >
                {state.keyCopied ? translate("Copied") : translate("Copy")}
              </button>
            </div>
            <a className="text-link" href={setup.otpauthUri} onClick={openAuthenticatorLink}>
              {translate("Open in authenticator app")}
            </a>
          </li>
          <li>{translate("Enter the six-digit code from the app to finish setup.")}</li>
        </ol>
        <Field label={translate("Current mailbox password")}>
          <input
            type="password"
            className="input"
            autoComplete="current-password"
            value={state.password}
            onChange={(event) => ops.setPassword(event.target.value)}
          />
        </Field>
        <Field label={translate("Verification code")}>
          <input
            type="text"
            className="input security-code-input"
            inputMode="numeric"
            autoComplete="one-time-code"
            maxLength={setupCodeMaxLength}
            placeholder="123456"
            value={state.code}
            onChange={(event) => ops.setCode(event.target.value)}
          />
        </Field>
        <ErrorNote text={state.error} />
      </div>
      <div className="set-card__foot">
        <button
          type="button"
          className="btn btn--secondary btn--md"
          disabled={state.busy !== ""}
          onClick={ops.cancelSetup}
        >
          {translate("Cancel")}
        </button>
        <button
          type="button"
          className="btn btn--primary btn--md"
          disabled={state.busy !== "" || !canEnable(state.code, state.password)}
          onClick={() => void ops.enable()}
        >
          {state.busy === "enable" ? translate("Verifying…") : translate("Enable two-factor authentication")}
        </button>
      </div>
    </>
  );
}

function OffCard({ state, ops }: { state: SecurityState; ops: SecurityOps }) {
  return (
    <section className="set-card">
      <CardHead
        title={translate("Authenticator app")}
        desc={translate(
          "Require a six-digit time-based code after your password whenever you sign in on web or mobile.",
        )}
      />
      {state.setup ? (
        <SetupForm state={state} ops={ops} />
      ) : (
        <div className="set-card__foot">
          {state.error ? (
            <span className="set-note set-note--error">{state.error}</span>
          ) : (
            <span className="set-card__hint">{translate("Two-factor authentication is currently off.")}</span>
          )}
          <button
            type="button"
            className="btn btn--primary btn--md"
            disabled={state.busy !== ""}
            onClick={() => void ops.startSetup()}
          >
            {state.busy === "setup" ? translate("Starting…") : translate("Set up authenticator")}
          </button>
        </div>
      )}
    </section>
  );
}

export function SecuritySettings({ api }: { api: SettingsApi }) {
  useLocale();
  const [state, ops] = usePage(() => createSecurityOps(api));
  useEffect(() => {
    void ops.load();
  }, [ops]);

  if (state.newCodes.length > 0) return <RecoveryCodesCard codes={state.newCodes} onDone={ops.codesSaved} />;
  if (!state.status) {
    return (
      <section className="set-card">
        <div className="set-empty">
          <p className="set-empty__text">{state.error || translate("Loading…")}</p>
        </div>
      </section>
    );
  }
  return state.status.enabled ? <OnCard state={state} ops={ops} /> : <OffCard state={state} ops={ops} />;
}
