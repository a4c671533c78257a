// The two-factor methods of `api`: status, set-up, enabling and disabling, new recovery codes.
import { getJson, sendJson } from "../request/request-core";
import { RecoveryCodesSchema, TwoFactorSetupSchema, TwoFactorStatusSchema } from "../records";

export const twoFactorEndpoints = {
  getTwoFactorStatus: () => getJson("/two-factor", TwoFactorStatusSchema),
  setupTwoFactor: () => sendJson("POST", "/two-factor/setup", undefined, TwoFactorSetupSchema),
  enableTwoFactor: ({ enrollmentToken, code, password }: { enrollmentToken: string; code: string; password: string }) =>
    sendJson("POST", "/two-factor/enable", { enrollmentToken, code, password }, RecoveryCodesSchema),
  disableTwoFactor: (code: string) => sendJson("POST", "/two-factor/disable", { code }),
  regenerateRecoveryCodes: (code: string) =>
    sendJson("POST", "/two-factor/recovery-codes", { code }, RecoveryCodesSchema),
};
