import { hashPassword, passwordMatches, textsEqual } from "../auth/secrets.ts";
import { verifyTotp } from "../auth/totp.ts";
import { jsonBody } from "../http/request-body.ts";
import { jsonReply, ok, ServiceError, type Router } from "../http/router.ts";
import type { Mailbox } from "../store/mailbox.ts";
import type { ServiceState } from "../store/service-state.ts";

// Sign-in, two-factor verification and sign-out under /api/mobile/auth.

const INVALID_LOGIN = "Invalid email or password.";
/** Compared against when the e-mail is unknown, so both failures take the same time. */
const UNKNOWN_ACCOUNT_DIGEST = hashPassword("unknown account");

export function authRoutes(router: Router, state: ServiceState): void {
  router.post("/api/mobile/auth/login", async (ctx) => {
    const body = await jsonBody(ctx);
    const email = typeof body["email"] === "string" ? body["email"].trim() : "";
    const password = typeof body["password"] === "string" ? body["password"] : "";
    if (email === "" || password === "") throw new ServiceError(400, "Email and password are required.");
    const mailbox = state.byEmail(email);
    const matches = passwordMatches(mailbox?.password ?? UNKNOWN_ACCOUNT_DIGEST, password);
    if (!mailbox || !matches) throw new ServiceError(401, INVALID_LOGIN);
    if (mailbox.twoFactor.enabled) {
      return jsonReply({
        twoFactorRequired: true,
        challengeToken: state.sessions.openChallenge(mailbox.account.accountId),
      });
    }
    return signedIn(state, mailbox);
  });

  router.post("/api/mobile/auth/2fa", async (ctx) => {
    const body = await jsonBody(ctx);
    const challengeToken = typeof body["challengeToken"] === "string" ? body["challengeToken"] : "";
    const code = typeof body["code"] === "string" ? body["code"].trim() : "";
    const accountId = state.sessions.attemptChallenge(challengeToken);
    const mailbox = accountId ? state.byAccountId(accountId) : undefined;
    if (!mailbox) throw new ServiceError(401, "Verification session expired.");
    if (!acceptSecondFactor(mailbox, code)) throw new ServiceError(401, "Invalid verification code.");
    state.sessions.closeChallenge(challengeToken);
    return signedIn(state, mailbox);
  });

  router.post("/api/mobile/auth/logout", (ctx) => {
    const { token } = state.authenticate(ctx);
    state.sessions.revokeToken(token);
    return ok();
  });
}

function signedIn(state: ServiceState, mailbox: Mailbox) {
  const token = state.sessions.issueToken(mailbox.account.accountId);
  return jsonReply({ token, account: { ...mailbox.account } });
}

/**
 * An authenticator code of the account's secret, or one of its unused recovery codes (which is
 * used up by this sign-in).
 */
export function acceptSecondFactor(mailbox: Mailbox, typed: string): boolean {
  const twoFactor = mailbox.twoFactor;
  if (!twoFactor.enabled) return false;
  if (verifyTotp(twoFactor.secret, typed)) return true;
  const normalized = typed.replace(/[\s-]+/g, "").toUpperCase();
  const index = twoFactor.recoveryCodes.findIndex((c) => textsEqual(c.replace(/-/g, ""), normalized));
  if (index < 0) return false;
  twoFactor.recoveryCodes.splice(index, 1);
  return true;
}
