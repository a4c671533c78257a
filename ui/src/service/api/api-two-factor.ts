// The two-factor methods of `api`: status, set-up, enabling and disabling, new recovery codes.
import { getJson, sendJson } from "../request/request-core";

export const twoFactorEndpoints = {
  getTwoFactorStatus: () =>
    getJson<{ enabled: boolean; enabledAt: string | null; recoveryCodesRemaining: number }>("/two-factor"),
  setupTwoFactor: () => sendJson<{ secret: string; otpauthUri: string; enrollmentToken: string }>("POST", "/two-factor/setup"),
  enableTwoFactor: ({ enrollmentToken, code, password }: { enrollmentToken: string; code: string; password: string }) =>
    sendJson<{ recoveryCodes: string[] }>("POST", "/two-factor/enable", { enrollmentToken, code, password }),
  disableTwoFactor: (code: string) => sendJson("POST", "/two-factor/disable", { code }),
  regenerateRecoveryCodes: (code: string) =>
    sendJson<{ recoveryCodes: string[] }>("POST", "/two-factor/recovery-codes", { code }),
};
