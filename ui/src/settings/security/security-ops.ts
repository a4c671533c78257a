// The two-factor page's flow: status, set-up, enabling, disabling and new recovery codes. The
// secret and the codes stay in this page's state only: never logged, never cached.
import { translate } from "../../i18n";
import type { SettingsApi } from "../settings-api";
import { logFailure } from "../settings-api";
import { createStateStore } from "../../base";
import { StallError, stallBoundMs, withinStallBound, type Scheduler } from "../../kit/stall-bound";
import { canEnable, hasCode } from "./two-factor-rules";
import { heldRecoveryCodes, holdRecoveryCodes, releaseRecoveryCodes } from "./unconfirmed-codes";

export interface TwoFactorStatus {
  enabled: boolean;
  enabledAt: string | null;
  recoveryCodesRemaining: number;
}

export interface TwoFactorSetup {
  secret: string;
  otpauthUri: string;
  enrollmentToken: string;
}

export type BusyStep = "" | "setup" | "enable" | "disable" | "recovery";

export interface SecurityState {
  status: TwoFactorStatus | null;
  setup: TwoFactorSetup | null;
  code: string;
  password: string;
  newCodes: string[];
  busy: BusyStep;
  error: string;
  keyCopied: boolean;
}

type TwoFactorApi = Pick<
  SettingsApi,
  | "activeAccountId"
  | "getTwoFactorStatus"
  | "setupTwoFactor"
  | "enableTwoFactor"
  | "disableTwoFactor"
  | "regenerateRecoveryCodes"
>;

const codesOf = (answer: unknown): string[] => {
  const codes = (answer as { recoveryCodes?: unknown } | null)?.recoveryCodes;
  return Array.isArray(codes) ? codes.map(String) : [];
};

export function createSecurityOps(api: TwoFactorApi, now: () => Date = () => new Date(), later?: Scheduler) {
  // The page's account: its steps' requests carry its token, as an account switch leaves the page.
  const accountId = api.activeAccountId();
  const store = createStateStore<SecurityState>({
    status: null,
    setup: null,
    code: "",
    password: "",
    newCodes: [...heldRecoveryCodes(accountId)],
    busy: "",
    error: "",
    keyCopied: false,
  });
  const { get, set } = store;

  // One request at a time, with the step's busy mark and its own (translated) failure text.
  async function step(busy: BusyStep, failure: string, run: () => Promise<void>): Promise<void> {
    if (get().busy !== "") return;
    set({ busy, error: "" });
    try {
      // A step whose answer comes after the bound still finishes: its codes then show.
      await withinStallBound(run(), stallBoundMs, later);
    } catch (error) {
      logFailure(`Two-factor ${busy} failed`, error);
      set({ error: error instanceof StallError ? error.message : failure });
    } finally {
      set({ busy: "" });
    }
  }

  return {
    store,
    async load() {
      try {
        set({ status: (await api.getTwoFactorStatus()) as TwoFactorStatus });
      } catch {
        set({ error: translate("Could not load two-factor settings.") });
      }
    },
    setCode: (code: string) => set({ code }),
    setPassword: (password: string) => set({ password }),
    setKeyCopied: (keyCopied: boolean) => set({ keyCopied }),
    startSetup: () =>
      step("setup", translate("Could not start two-factor setup. Please try again."), async () => {
        set({ keyCopied: false });
        const setup = (await api.setupTwoFactor()) as TwoFactorSetup;
        set({ setup, code: "", password: "" });
      }),
    cancelSetup() {
      // A step on its way finishes on the service whatever the page does, so it cannot be cancelled.
      if (get().busy !== "") return;
      set({ setup: null, code: "", password: "", error: "", keyCopied: false });
    },
    async enable() {
      const { setup, code, password } = get();
      if (!setup || !canEnable(code, password)) return;
      await step("enable", translate("The password or verification code is invalid or expired."), async () => {
        const codes = codesOf(await api.enableTwoFactor({ enrollmentToken: setup.enrollmentToken, code, password }));
        holdRecoveryCodes(accountId, codes);
        set({
          newCodes: codes,
          status: { enabled: true, enabledAt: now().toISOString(), recoveryCodesRemaining: codes.length },
          setup: null,
          code: "",
          password: "",
        });
      });
    },
    async disable() {
      const { code } = get();
      if (!hasCode(code)) return;
      await step("disable", translate("That verification code or recovery code is invalid."), async () => {
        await api.disableTwoFactor(code);
        set({ status: { enabled: false, enabledAt: null, recoveryCodesRemaining: 0 }, code: "" });
      });
    },
    async replaceCodes() {
      const { code } = get();
      if (!hasCode(code)) return;
      await step("recovery", translate("That verification code or recovery code is invalid."), async () => {
        const codes = codesOf(await api.regenerateRecoveryCodes(code));
        holdRecoveryCodes(accountId, codes);
        const status = get().status;
        set({
          newCodes: codes,
          status: status ? { ...status, recoveryCodesRemaining: codes.length } : status,
          code: "",
        });
      });
    },
    codesSaved() {
      releaseRecoveryCodes(accountId);
      set({ newCodes: [] });
    },
  };
}

export type SecurityOps = ReturnType<typeof createSecurityOps>;
