import { afterEach, describe, expect, it, vi } from "vitest";
import { deferred, fakeApi, settle } from "../settings-api.fake";
import { createSecurityOps } from "./security-ops";
import { mayLeaveWithCodes, releaseRecoveryCodes } from "./unconfirmed-codes";
import { canEnable, hasCode, isSetupCode } from "./two-factor-rules";

const setup = {
  secret: "JBSWY3DPEHPK3PXP",
  otpauthUri: "otpauth://totp/x?secret=JBSWY3DPEHPK3PXP",
  enrollmentToken: "enrol-1",
};
const off = { enabled: false, enabledAt: null, recoveryCodesRemaining: 0 };
const on = { enabled: true, enabledAt: "2026-01-01T00:00:00.000Z", recoveryCodesRemaining: 7 };

// The account the service client names active; a test switches it as the account rail would.
let active = "a";

afterEach(() => {
  vi.restoreAllMocks();
  ["a", "b"].forEach(releaseRecoveryCodes);
  active = "a";
});

describe("the code rule", () => {
  it.each([
    ["123456", true],
    ["123 456", true],
    [" 123456 ", true],
    ["12345", false],
    ["1234567", false],
    ["12a456", false],
    ["abcdef", false],
    ["", false],
  ])("enabling with %j: %s", (code, passes) => {
    expect(isSetupCode(code)).toBe(passes);
  });

  it("needs the password too", () => {
    expect(canEnable("123456", "")).toBe(false);
    expect(canEnable("123456", "secret")).toBe(true);
  });

  it.each([
    ["", false],
    ["   ", false],
    ["7KQ4-M2XP", true],
    [" 123456", true],
  ])("disabling or new codes with %j: %s", (code, passes) => {
    expect(hasCode(code)).toBe(passes);
  });
});

function opsWith(methods: Parameters<typeof fakeApi>[0]) {
  vi.spyOn(console, "error").mockImplementation(() => undefined);
  const api = fakeApi({
    activeAccountId: () => active,
    getTwoFactorStatus: async () => off,
    setupTwoFactor: async () => setup,
    ...methods,
  });
  return { api, ops: createSecurityOps(api, () => new Date("2026-02-03T04:05:06.000Z")) };
}

describe("enabling two-factor sign-in", () => {
  it("sends the code as typed, shows the new codes, then the on card with their number", async () => {
    const { api, ops } = opsWith({ enableTwoFactor: async () => ({ recoveryCodes: ["A", "B", "C"] }) });
    await ops.load();
    await ops.startSetup();
    ops.setPassword("pw");
    ops.setCode("123 456");
    await ops.enable();
    expect(api.enableTwoFactor).toHaveBeenCalledWith({ enrollmentToken: "enrol-1", code: "123 456", password: "pw" });
    expect(ops.store.get()).toMatchObject({
      newCodes: ["A", "B", "C"],
      status: { enabled: true, enabledAt: "2026-02-03T04:05:06.000Z", recoveryCodesRemaining: 3 },
      setup: null,
      code: "",
      password: "",
    });
    ops.codesSaved();
    expect(ops.store.get().newCodes).toEqual([]);
  });

  it("goes straight to the on card with 0 codes when the answer has none", async () => {
    const { ops } = opsWith({ enableTwoFactor: async () => ({}) });
    await ops.load();
    await ops.startSetup();
    ops.setPassword("pw");
    ops.setCode("654321");
    await ops.enable();
    expect(ops.store.get()).toMatchObject({ newCodes: [], status: { enabled: true, recoveryCodesRemaining: 0 } });
  });

  it("sends nothing for a code that fails the rule", async () => {
    const { api, ops } = opsWith({ enableTwoFactor: async () => ({}) });
    await ops.startSetup();
    ops.setPassword("pw");
    ops.setCode("12345");
    await ops.enable();
    expect(api.enableTwoFactor).not.toHaveBeenCalled();
  });

  it("keeps the set-up, password and code after a refusal; Cancel clears them and the error", async () => {
    const { ops } = opsWith({
      enableTwoFactor: async () => {
        throw new Error("Request failed: Invalid code");
      },
    });
    await ops.load();
    await ops.startSetup();
    ops.setPassword("pw");
    ops.setCode("111111");
    await ops.enable();
    expect(ops.store.get()).toMatchObject({
      setup,
      password: "pw",
      code: "111111",
      busy: "",
      error: "The password or verification code is invalid or expired.",
    });
    ops.cancelSetup();
    expect(ops.store.get()).toMatchObject({ setup: null, password: "", code: "", error: "" });
  });
});

describe("steps that are on their way", () => {
  it("Cancel does nothing while enabling runs, so the page follows what the service did", async () => {
    const answer = deferred<unknown>();
    const { api, ops } = opsWith({ enableTwoFactor: () => answer.promise });
    await ops.load();
    await ops.startSetup();
    ops.setPassword("pw");
    ops.setCode("123456");
    const enabling = ops.enable();
    ops.cancelSetup();
    await ops.enable();
    expect(ops.store.get()).toMatchObject({ setup, busy: "enable" });
    answer.resolve({ recoveryCodes: ["A"] });
    await enabling;
    expect(api.enableTwoFactor).toHaveBeenCalledTimes(1);
    expect(ops.store.get()).toMatchObject({ setup: null, status: { enabled: true }, newCodes: ["A"] });
  });
});

describe("a step the service does not answer", () => {
  it("ends with the step's failure text, the input kept", async () => {
    const clears: Array<() => void> = [];
    const api = fakeApi({
      activeAccountId: () => active,
      getTwoFactorStatus: async () => off,
      setupTwoFactor: async () => setup,
      enableTwoFactor: () => new Promise(() => undefined),
    });
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    const ops = createSecurityOps(
      api,
      () => new Date(),
      (run) => clears.push(run),
    );
    await ops.load();
    clears.length = 0;
    await ops.startSetup();
    ops.setPassword("pw");
    ops.setCode("123456");
    const enabling = ops.enable();
    expect(ops.store.get().busy).toBe("enable");
    clears.forEach((run) => run());
    await enabling;
    expect(ops.store.get()).toMatchObject({
      busy: "",
      setup,
      code: "123456",
      error: "The service did not answer in time. Please try again.",
    });
  });
});

describe("new recovery codes not yet confirmed", () => {
  async function replacedCodes() {
    const opened = opsWith({
      getTwoFactorStatus: async () => on,
      regenerateRecoveryCodes: async () => ({ recoveryCodes: ["X", "Y"] }),
    });
    await opened.ops.load();
    opened.ops.setCode("123456");
    await opened.ops.replaceCodes();
    return opened;
  }

  it("outlive the page, and leaving asks first, until they are confirmed", async () => {
    const ask = vi.fn(() => false);
    expect(mayLeaveWithCodes("a", ask)).toBe(true);
    const { api } = await replacedCodes();
    expect(mayLeaveWithCodes("a", ask)).toBe(false);
    expect(ask).toHaveBeenCalledTimes(1);
    const again = createSecurityOps(api);
    expect(again.store.get().newCodes).toEqual(["X", "Y"]);
    again.codesSaved();
    expect(createSecurityOps(api).store.get().newCodes).toEqual([]);
    expect(mayLeaveWithCodes("a", ask)).toBe(true);
    expect(ask).toHaveBeenCalledTimes(1);
  });

  it("belong to the account they were issued for: another account's page shows none and leaves freely", async () => {
    const ask = vi.fn(() => false);
    const { api } = await replacedCodes();
    active = "b";
    const other = createSecurityOps(api);
    expect(other.store.get().newCodes).toEqual([]);
    expect(mayLeaveWithCodes("b", ask)).toBe(true);
    // Confirming on the other account's page leaves the first account's codes unconfirmed.
    other.codesSaved();
    active = "a";
    expect(createSecurityOps(api).store.get().newCodes).toEqual(["X", "Y"]);
    expect(ask).not.toHaveBeenCalled();
  });
});

describe("with two-factor on", () => {
  it("a wrong code on disabling keeps the on card and the typed code", async () => {
    const { ops } = opsWith({
      getTwoFactorStatus: async () => on,
      disableTwoFactor: async () => {
        throw new Error("Request failed: Invalid code");
      },
    });
    await ops.load();
    ops.setCode("000000");
    await ops.disable();
    expect(ops.store.get()).toMatchObject({
      status: on,
      code: "000000",
      error: "That verification code or recovery code is invalid.",
    });
  });

  it("disabling turns the status off and empties the code", async () => {
    const { api, ops } = opsWith({ getTwoFactorStatus: async () => on, disableTwoFactor: async () => null });
    await ops.load();
    ops.setCode(" 7KQ4-M2XP ");
    await ops.disable();
    expect(api.disableTwoFactor).toHaveBeenCalledWith(" 7KQ4-M2XP ");
    expect(ops.store.get()).toMatchObject({ status: off, code: "" });
  });

  it("new codes keep the status and count the codes", async () => {
    const { ops } = opsWith({
      getTwoFactorStatus: async () => on,
      regenerateRecoveryCodes: async () => ({ recoveryCodes: ["X", "Y"] }),
    });
    await ops.load();
    ops.setCode("123456");
    await ops.replaceCodes();
    expect(ops.store.get()).toMatchObject({
      newCodes: ["X", "Y"],
      status: { ...on, recoveryCodesRemaining: 2 },
      code: "",
    });
  });

  it("a blank code sends nothing", async () => {
    const { api, ops } = opsWith({
      getTwoFactorStatus: async () => on,
      disableTwoFactor: async () => null,
      regenerateRecoveryCodes: async () => null,
    });
    await ops.load();
    ops.setCode("   ");
    await ops.disable();
    await ops.replaceCodes();
    expect(api.disableTwoFactor).not.toHaveBeenCalled();
    expect(api.regenerateRecoveryCodes).not.toHaveBeenCalled();
  });
});

describe("failures of loading and starting", () => {
  it("a failed load stays loading with its text", async () => {
    const { ops } = opsWith({
      getTwoFactorStatus: async () => {
        throw new Error("HTTP 500");
      },
    });
    await ops.load();
    await settle();
    expect(ops.store.get()).toMatchObject({ status: null, error: "Could not load two-factor settings." });
  });

  it("a failed start shows its text and holds no set-up", async () => {
    const { ops } = opsWith({
      setupTwoFactor: async () => {
        throw new Error("HTTP 500");
      },
    });
    await ops.load();
    await ops.startSetup();
    expect(ops.store.get()).toMatchObject({
      setup: null,
      busy: "",
      error: "Could not start two-factor setup. Please try again.",
    });
  });
});

describe("what reaches the developer console", () => {
  it("never holds the setup key, the password or a recovery code, whatever fails", async () => {
    const logged: unknown[] = [];
    vi.spyOn(console, "error").mockImplementation((...args: unknown[]) => void logged.push(...args));
    vi.spyOn(console, "log").mockImplementation((...args: unknown[]) => void logged.push(...args));
    vi.spyOn(console, "warn").mockImplementation((...args: unknown[]) => void logged.push(...args));
    const api = fakeApi({
      activeAccountId: () => active,
      getTwoFactorStatus: async () => off,
      setupTwoFactor: async () => setup,
      enableTwoFactor: async () => {
        throw new Error("Request failed: Incorrect password.");
      },
    });
    const ops = createSecurityOps(api);
    await ops.load();
    await ops.startSetup();
    ops.setPassword("hunter2-secret");
    ops.setCode("123456");
    await ops.enable();
    vi.mocked(api.enableTwoFactor).mockResolvedValueOnce({ recoveryCodes: ["RC11-AAAA"] });
    await ops.enable();
    const text = logged
      .map((entry) => (entry instanceof Error ? `${entry.message} ${entry.stack}` : JSON.stringify(entry)))
      .join("\n");
    expect(logged.length).toBeGreaterThan(0);
    for (const secret of [setup.secret, setup.enrollmentToken, "hunter2-secret", "RC11-AAAA"])
      expect(text).not.toContain(secret);
  });
});
