import { randomInt } from "node:crypto";
import { newOpaqueToken, passwordMatches } from "../auth/secrets.ts";
import { newTotpSecret, otpauthUri, verifyTotp } from "../auth/totp.ts";
import { jsonBody, textField, type JsonObject } from "../http/request-body.ts";
import { jsonReply, ok, ServiceError, type RequestContext, type Router } from "../http/router.ts";
import type { Mailbox } from "../store/mailbox.ts";
import type { ServiceState } from "../store/service-state.ts";
import type { Preferences } from "../store/types.ts";
import { SERVICE_ORIGIN_MARK } from "../store/views.ts";
import { acceptSecondFactor } from "./auth-routes.ts";
import { withMailbox } from "./route-arguments.ts";

// The user and profile, preferences, quota, the service-side cache, and two-factor settings.

const PHOTO_LIMIT_CHARS = 400_000;
const ENROLLMENT_LIFETIME_MS = 10 * 60_000;
const INVALID_CODE = "Invalid verification code.";

export function accountRoutes(router: Router, state: ServiceState): void {
  router.get(
    "/api/mail/user",
    withMailbox(state, (ctx, mailbox) => jsonReply(userView(ctx, mailbox))),
  );

  router.post(
    "/api/mail/user/profile",
    withMailbox(state, async (ctx, mailbox) => {
      const body = await jsonBody(ctx);
      const photo = textField(body, "photo", mailbox.profile.photo);
      if (photo.length > PHOTO_LIMIT_CHARS) throw new ServiceError(400, "Photo is too large.");
      if (
        photo !== "" &&
        !photo.startsWith("data:image/") &&
        !photo.startsWith("https://") &&
        !photo.startsWith(SERVICE_ORIGIN_MARK)
      ) {
        throw new ServiceError(400, "Photo must be an image.");
      }
      const recoveryEmail = textField(body, "recoveryEmail", mailbox.profile.recoveryEmail);
      if (recoveryEmail.trim() !== "" && !/^[^\s@]+@[^\s@]+\.[^\s@]+$/.test(recoveryEmail.trim())) {
        throw new ServiceError(400, "Enter a valid recovery email address.");
      }
      mailbox.profile = {
        ...mailbox.profile,
        name: textField(body, "name", mailbox.profile.name),
        signature: textField(body, "signature", mailbox.profile.signature),
        photo,
        recoveryEmail,
      };
      return jsonReply({ success: true, user: userView(ctx, mailbox) });
    }),
  );

  router.get(
    "/api/mail/preferences",
    withMailbox(state, (_ctx, mailbox) => jsonReply({ ...mailbox.preferences })),
  );

  router.post(
    "/api/mail/preferences",
    withMailbox(state, async (ctx, mailbox) => {
      mailbox.preferences = mergePreferences(mailbox, await jsonBody(ctx));
      return jsonReply({ ...mailbox.preferences });
    }),
  );

  router.get(
    "/api/mail/quota",
    withMailbox(state, (_ctx, mailbox) => {
      const used = mailbox.usedBytes();
      const limit = mailbox.quota.limitBytes;
      return jsonReply({
        quota: {
          usedBytes: used,
          limitBytes: limit,
          remainingBytes: limit === null ? null : Math.max(0, limit - used),
          usedPercent: limit === null ? 0 : Math.round((used / limit) * 10_000) / 100,
        },
      });
    }),
  );

  router.post(
    "/api/mail/cache/clear",
    withMailbox(state, () => ok()),
  );

  router.get(
    "/api/mail/two-factor",
    withMailbox(state, (_ctx, mailbox) => {
      const t = mailbox.twoFactor;
      return jsonReply({
        enabled: t.enabled,
        enabledAt: t.enabledAt,
        recoveryCodesRemaining: t.enabled ? t.recoveryCodes.length : 0,
      });
    }),
  );

  router.post(
    "/api/mail/two-factor/setup",
    withMailbox(state, (_ctx, mailbox) => {
      if (mailbox.twoFactor.enabled) throw new ServiceError(400, "Two-factor authentication is already on.");
      const secret = newTotpSecret();
      const token = newOpaqueToken(24);
      mailbox.twoFactor.enrollment = { token, secret, expiresAt: Date.now() + ENROLLMENT_LIFETIME_MS };
      return jsonReply({
        secret,
        otpauthUri: otpauthUri(secret, mailbox.account.email, "Orvanta Mail"),
        enrollmentToken: token,
      });
    }),
  );

  router.post(
    "/api/mail/two-factor/enable",
    withMailbox(state, async (ctx, mailbox) => {
      const body = await jsonBody(ctx);
      const enrollment = mailbox.twoFactor.enrollment;
      if (
        !enrollment ||
        enrollment.token !== textField(body, "enrollmentToken", "") ||
        enrollment.expiresAt < Date.now()
      ) {
        throw new ServiceError(400, "The setup has expired. Start again.");
      }
      if (!passwordMatches(mailbox.password, textField(body, "password", "")))
        throw new ServiceError(400, "Incorrect password.");
      if (!verifyTotp(enrollment.secret, textField(body, "code", ""))) throw new ServiceError(400, INVALID_CODE);
      const codes = recoveryCodes();
      mailbox.twoFactor = {
        enabled: true,
        secret: enrollment.secret,
        enabledAt: new Date().toISOString(),
        recoveryCodes: codes,
        enrollment: null,
      };
      return jsonReply({ success: true, recoveryCodes: codes });
    }),
  );

  router.post(
    "/api/mail/two-factor/disable",
    withMailbox(state, async (ctx, mailbox) => {
      requireSecondFactor(mailbox, await jsonBody(ctx));
      mailbox.twoFactor = { enabled: false, secret: "", enabledAt: null, recoveryCodes: [], enrollment: null };
      return ok();
    }),
  );

  router.post(
    "/api/mail/two-factor/recovery-codes",
    withMailbox(state, async (ctx, mailbox) => {
      requireSecondFactor(mailbox, await jsonBody(ctx));
      mailbox.twoFactor.recoveryCodes = recoveryCodes();
      return jsonReply({ success: true, recoveryCodes: [...mailbox.twoFactor.recoveryCodes] });
    }),
  );
}

function userView(ctx: RequestContext, mailbox: Mailbox) {
  const p = mailbox.profile;
  return {
    email: mailbox.account.email,
    accountId: mailbox.account.accountId,
    ...p,
    photo: p.photo.replaceAll(SERVICE_ORIGIN_MARK, ctx.origin),
    roles: [...p.roles],
    // Both default ids are always present (null when unset), as the client relies on.
    ...mailbox.preferences,
  };
}

const BOOLEAN_PREFERENCES = [
  "notificationsEnabled",
  "readReceipts",
  "autoAdvance",
  "confirmBeforeDelete",
  "showSnippets",
  "warnExternalEmail",
] as const;

function mergePreferences(mailbox: Mailbox, changes: JsonObject): Preferences {
  const next = { ...mailbox.preferences };
  if ("theme" in changes) {
    if (!["system", "light", "dark"].includes(String(changes["theme"]))) throw new ServiceError(400, "Unknown theme.");
    next.theme = String(changes["theme"]);
  }
  if ("timezone" in changes) next.timezone = textField(changes, "timezone");
  for (const name of BOOLEAN_PREFERENCES) {
    if (!(name in changes)) continue;
    if (typeof changes[name] !== "boolean") throw new ServiceError(400, `Field ${name} must be true or false.`);
    next[name] = changes[name] as boolean;
  }
  if ("pageSize" in changes) {
    const size = Number(changes["pageSize"]);
    if (!Number.isInteger(size) || size < 10 || size > 200)
      throw new ServiceError(400, "Page size must be between 10 and 200.");
    next.pageSize = size;
  }
  for (const name of ["defaultInternalSignatureId", "defaultExternalSignatureId"] as const) {
    if (!(name in changes)) continue;
    const value = changes[name];
    if (value === null) next[name] = null;
    else {
      const id = Number(value);
      if (!mailbox.signatures.some((s) => s.id === id)) throw new ServiceError(404, "Signature not found");
      next[name] = id;
    }
  }
  return next;
}

function requireSecondFactor(mailbox: Mailbox, body: JsonObject): void {
  if (!mailbox.twoFactor.enabled) throw new ServiceError(400, "Two-factor authentication is off.");
  if (!acceptSecondFactor(mailbox, textField(body, "code", "").trim())) throw new ServiceError(400, INVALID_CODE);
}

function recoveryCodes(): string[] {
  const alphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
  return Array.from({ length: 10 }, () => {
    let code = "";
    for (let i = 0; i < 8; i += 1) code += alphabet[randomInt(alphabet.length)];
    return `${code.slice(0, 4)}-${code.slice(4)}`;
  });
}
