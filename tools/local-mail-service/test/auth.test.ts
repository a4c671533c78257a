import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { RUSTAM_RECOVERY_CODES, RUSTAM_TOTP_SECRET } from "../src/sample/accounts.ts";
import { base32Encode, totpCode } from "../src/auth/totp.ts";
import { ANNA, RUSTAM, TEAM, useService } from "./harness.ts";

const t = useService();

describe("TOTP", () => {
  it("matches the RFC 6238 SHA-1 test vectors (last six digits)", () => {
    const secret = base32Encode(Buffer.from("12345678901234567890"));
    for (const [seconds, code] of [
      [59, "287082"],
      [1111111109, "081804"],
      [1234567890, "005924"],
      [2000000000, "279037"],
    ] as const) {
      assert.equal(totpCode(secret, seconds * 1000), code, `at ${seconds}s`);
    }
  });
});

describe("sign-in", () => {
  it("answers a token and the account, with the same accountId on every sign-in", async () => {
    const first = await t.call("/api/mobile/auth/login", {
      json: { email: `  ${ANNA.email} `, password: ANNA.password },
    });
    assert.equal(first.status, 200);
    assert.match(first.json.token, /^[A-Za-z0-9_-]{40,}$/);
    assert.deepEqual(Object.keys(first.json.account).sort(), ["accountId", "displayName", "email"]);
    const again = await t.call("/api/mobile/auth/login", { json: ANNA });
    assert.equal(again.json.account.accountId, first.json.account.accountId);
    assert.notEqual(again.json.token, first.json.token);
  });

  it("refuses bad credentials with the service's text", async () => {
    const cases = [
      { email: ANNA.email, password: "wrong", status: 401, error: "Invalid email or password." },
      { email: ANNA.email, password: ` ${ANNA.password}`, status: 401, error: "Invalid email or password." },
      { email: "nobody@orvanta-demo.test", password: ANNA.password, status: 401, error: "Invalid email or password." },
      { email: ANNA.email, password: "", status: 400, error: "Email and password are required." },
    ];
    for (const c of cases) {
      const answer = await t.call("/api/mobile/auth/login", { json: { email: c.email, password: c.password } });
      assert.equal(answer.status, c.status, JSON.stringify(c));
      assert.deepEqual(answer.json, { error: c.error });
    }
  });

  it("asks for a second factor and accepts a real TOTP code", async () => {
    const login = await t.call("/api/mobile/auth/login", { json: RUSTAM });
    assert.equal(login.status, 200);
    assert.equal(login.json.twoFactorRequired, true);
    assert.equal(login.json.token, undefined);
    const challengeToken = login.json.challengeToken as string;

    const wrong = await t.call("/api/mobile/auth/2fa", {
      json: { challengeToken, code: "000000" === totpCode(RUSTAM_TOTP_SECRET) ? "111111" : "000000" },
    });
    assert.deepEqual([wrong.status, wrong.json], [401, { error: "Invalid verification code." }]);

    const ok = await t.call("/api/mobile/auth/2fa", { json: { challengeToken, code: totpCode(RUSTAM_TOTP_SECRET) } });
    assert.equal(ok.status, 200);
    assert.equal(ok.json.account.email, RUSTAM.email);
    const user = await t.call("/api/mail/user", { token: ok.json.token });
    assert.equal(user.json.email, RUSTAM.email);

    const reused = await t.call("/api/mobile/auth/2fa", {
      json: { challengeToken, code: totpCode(RUSTAM_TOTP_SECRET) },
    });
    assert.deepEqual([reused.status, reused.json], [401, { error: "Verification session expired." }]);
  });

  it("accepts a recovery code once", async () => {
    const code = RUSTAM_RECOVERY_CODES[0] as string;
    const first = await t.call("/api/mobile/auth/login", { json: RUSTAM });
    const used = await t.call("/api/mobile/auth/2fa", {
      json: { challengeToken: first.json.challengeToken, code: code.toLowerCase() },
    });
    assert.equal(used.status, 200);
    const second = await t.call("/api/mobile/auth/login", { json: RUSTAM });
    const again = await t.call("/api/mobile/auth/2fa", { json: { challengeToken: second.json.challengeToken, code } });
    assert.equal(again.status, 401);
  });
});

describe("tokens", () => {
  it("answers 401 Unauthorized for a missing, unknown, signed-out or revoked token", async () => {
    const signedOut = await t.signIn(ANNA);
    assert.equal((await t.call("/api/mobile/auth/logout", { token: signedOut, method: "POST" })).status, 200);
    const revoked = await t.signIn(TEAM);
    assert.deepEqual((await t.control("revoke", { token: revoked })).json, { revoked: 1 });
    const byAccount = await t.signIn(TEAM);
    await t.control("revoke", { email: TEAM.email });

    for (const [name, token] of [
      ["none", undefined],
      ["unknown", "not-a-token"],
      ["signed out", signedOut],
      ["revoked", revoked],
      ["account revoked", byAccount],
    ] as const) {
      const answer = await t.call("/api/mail/folders", token ? { token } : {});
      assert.deepEqual([answer.status, answer.json], [401, { error: "Unauthorized" }], name);
    }
    const still = await t.signIn(ANNA);
    assert.equal((await t.call("/api/mail/folders", { token: still })).status, 200);
  });
});
