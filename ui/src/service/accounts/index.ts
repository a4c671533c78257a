// The signed-in accounts and their tokens, and their sessions: opened, closed and lost.
export { getAccountToken, listAccounts, saveSession } from "./accounts";
export { isTwoFactorChallenge } from "./sign-in";
export { signOutAll } from "./sign-out";
export { forgetSessionsExpiredNote, sessionsExpiredNoted } from "./session-expiry-note";
export { connectSessions } from "./session-loss";
