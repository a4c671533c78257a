// The service layer as the floors above use it: the mail service client `api`, the sessions, and
// the sign-in requests with their failure texts. Each sub-folder's index.ts offers more.
export { api } from "./api";
export { getAccountToken, isTwoFactorChallenge, listAccounts, signIn, signOutAll, verifyTwoFactor } from "./accounts";
export { errorText, isCancelledError } from "./request";
export type { DesktopIntegration } from "./desktop-hooks";
