// The signed-in accounts and their tokens, and their sessions: opened, closed and lost.
export {
  clearSessions,
  findAccountByEmail,
  getAccountToken,
  getActiveAccount,
  getActiveAccountId,
  listAccounts,
  listSessions,
  migrateLegacySession,
  removeAccount,
  removeAccountByEmail,
  saveSession,
  setActiveAccount,
  setActiveAccountByEmail,
} from "./accounts";
export type { Account, AccountRemoval, AccountSession, TokenMap } from "./account-types";
export { getDeviceId } from "./device-id";
export * from "./storage-keys";
export { isTwoFactorChallenge, postJson, readJsonBody, signIn, verifyTwoFactor } from "./sign-in";
export type { SessionAnswer, SignInAnswer, TwoFactorChallenge } from "./sign-in";
export { signOut, signOutAll } from "./sign-out";
export { handleSessionExpired } from "./session-loss";
