import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { totpCode } from "../src/auth/totp.ts";
import { ANNA, TEAM, useService } from "./harness.ts";

const t = useService();

describe("settings keep their state between requests", () => {
  it("signatures, default ids and the profile survive a new read", async () => {
    const token = await t.signIn(ANNA);
    const created = await t.call("/api/mail/signatures", {
      token,
      json: { name: "Client", body: "Best,\nAnna", isDefault: false },
    });
    assert.equal(created.status, 200);
    await t.call("/api/mail/preferences", { token, json: { defaultExternalSignatureId: created.json.id } });
    await t.call("/api/mail/user/profile", {
      token,
      json: { name: "Anna L.", signature: "A.", photo: "", recoveryEmail: "" },
    });
    const [signatures, preferences, user] = await Promise.all(
      ["/api/mail/signatures", "/api/mail/preferences", "/api/mail/user"].map((path) => t.call(path, { token })),
    );
    assert.ok(signatures.json.some((s: { id: number }) => s.id === created.json.id));
    assert.equal(preferences.json.defaultExternalSignatureId, created.json.id);
    assert.equal(user.json.name, "Anna L.");
    await t.call(`/api/mail/signatures/${created.json.id}`, { token, method: "DELETE" });
    assert.equal((await t.call("/api/mail/preferences", { token })).json.defaultExternalSignatureId, null);
  });

  it("refuses the eleventh label", async () => {
    const token = await t.signIn(TEAM);
    const tenth = await t.call("/api/mail/labels", { token, json: { name: "Tenth", color: "#0485F7" } });
    assert.equal(tenth.status, 200);
    const eleventh = await t.call("/api/mail/labels", { token, json: { name: "Eleventh", color: "#0485F7" } });
    assert.equal(eleventh.status, 400);
    await t.call(`/api/mail/labels/${tenth.json.id}`, { token, method: "DELETE" });
  });

  it("sends back the auto-reply members it does not know, and warns about reversed dates", async () => {
    const token = await t.signIn(TEAM);
    const stored = (await t.call("/api/mail/auto-reply", { token })).json;
    assert.equal(stored.replyIntervalDays, 4);
    const reversed = await t.call("/api/mail/auto-reply", {
      token,
      json: { ...stored, startDate: "2026-05-10", endDate: "2026-05-01", note: "kept" },
    });
    assert.match(reversed.json.warning, /end date is before the start date/);
    const again = (await t.call("/api/mail/auto-reply", { token })).json;
    assert.deepEqual(
      { replyIntervalDays: again.replyIntervalDays, note: again.note, endDate: again.endDate },
      { replyIntervalDays: 4, note: "kept", endDate: "2026-05-01" },
    );
  });

  it("warns on a rule that forwards outside and on unblocking someone not blocked", async () => {
    const token = await t.signIn(ANNA);
    const rule = await t.call("/api/mail/filters", {
      token,
      json: {
        name: "Out",
        matchField: "from",
        matchType: "contains",
        matchValue: "",
        action: "forward",
        actionValue: "me@elsewhere.example",
        enabled: true,
      },
    });
    assert.match(rule.json.warning, /external address/);
    const unblock = await t.call("/api/mail/action/unblock-sender", {
      token,
      json: { email: "nobody@nowhere.example" },
    });
    assert.equal(unblock.json.warning, "This sender was not blocked.");
    await t.call(`/api/mail/filters/${rule.json.id}`, { token, method: "DELETE" });
  });
});

describe("two-factor set-up", () => {
  it("enables with a code of the new secret (spaces allowed), then asks for it at sign-in", async () => {
    const token = await t.signIn(ANNA);
    const setup = (await t.call("/api/mail/two-factor/setup", { token, method: "POST" })).json;
    assert.match(setup.secret, /^[A-Z2-7]{16,}$/);
    assert.ok(setup.otpauthUri.startsWith("otpauth://totp/"));
    const wrong = await t.call("/api/mail/two-factor/enable", {
      token,
      json: { enrollmentToken: setup.enrollmentToken, code: totpCode(setup.secret), password: "wrong" },
    });
    assert.equal(wrong.status, 400);
    const code = totpCode(setup.secret);
    const enabled = await t.call("/api/mail/two-factor/enable", {
      token,
      json: {
        enrollmentToken: setup.enrollmentToken,
        code: `${code.slice(0, 3)} ${code.slice(3)}`,
        password: ANNA.password,
      },
    });
    assert.equal(enabled.status, 200);
    assert.equal(enabled.json.recoveryCodes.length, 10);
    assert.deepEqual((await t.call("/api/mail/two-factor", { token })).json.recoveryCodesRemaining, 10);
    const login = await t.call("/api/mobile/auth/login", { json: ANNA });
    assert.equal(login.json.twoFactorRequired, true);
    const second = await t.call("/api/mobile/auth/2fa", {
      json: { challengeToken: login.json.challengeToken, code: totpCode(setup.secret) },
    });
    assert.equal(second.status, 200);
    const off = await t.call("/api/mail/two-factor/disable", { token, json: { code: enabled.json.recoveryCodes[0] } });
    assert.equal(off.status, 200);
    assert.equal((await t.call("/api/mail/two-factor", { token })).json.enabled, false);
  });
});
