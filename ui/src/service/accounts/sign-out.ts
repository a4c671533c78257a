// Closing sessions at the service, and forgetting every account on this device.
import { serviceOrigin } from "../../page/build-settings";
import { clearSessions, listSessions } from "./accounts";
import { draftsWithoutFilesStorageKey, keptMessagesStorageKey } from "./storage-keys";
import { dropAllCaches } from "../cache/cache-store";
import { callDesktopHook } from "../desktop-hooks";
import { abortPendingRequests } from "../request/read-cancellation";
import { serviceFetch } from "../request/request-core";

export const logoutPath = "/api/mobile/auth/logout";

// The whole exchange, not only the connection, so signing out never waits longer than this.
const signOutTimeMs = 15_000;

/** Tells the service to end a token's session; never fails and never looks at the answer. */
export async function signOut(token: string): Promise<void> {
  try {
    await serviceFetch(`${serviceOrigin}${logoutPath}`, {
      method: "POST",
      // The answer is not read, so a 401 for a token the service already forgot changes nothing.
      credentials: { token, refusalEndsNoSession: true },
      connectTimeout: signOutTimeMs,
      timeBound: signOutTimeMs,
    });
  } catch {
    // The local sign-out goes ahead whatever the service says.
  }
}

/**
 * Messages kept from composers, and what is known of their drafts, belong to the accounts being
 * forgotten; drafts on the service stay.
 */
function forgetKeptMessages(): void {
  try {
    window.localStorage.removeItem(keptMessagesStorageKey);
    window.localStorage.removeItem(draftsWithoutFilesStorageKey);
  } catch {
    // Nothing stored, or nothing reachable.
  }
}

let signingOutAll = false;

/**
 * While every account is being signed out, a refusal of a change still on its way (its token just
 * ended at the service) is no lost session to act on: acting would reload into another account.
 */
export const isSigningOutAll = (): boolean => signingOutAll;

/** Ends every stored session at the service, then forgets all accounts, tokens, caches and counts. */
export async function signOutAll(): Promise<void> {
  signingOutAll = true;
  try {
    // Reads still on their way would otherwise write their accounts' mail back into the cache.
    abortPendingRequests();
    await Promise.all(listSessions().map(({ token }) => signOut(token)));
    clearSessions();
    dropAllCaches();
    forgetKeptMessages();
    callDesktopHook("clearAllUnread");
  } finally {
    signingOutAll = false;
  }
}
