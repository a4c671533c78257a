// The bench's own sign-ins for the peer: the team mailbox's address with a fixed test password
// that only the bench's IMAP server knows, and the password of the throwaway keyring the peer
// reads it from. Neither guards anything outside the bench's temporary folder.
import { team } from "../../e2e/shared/sign-in-scenarios.ts";
import type { ImapLogin } from "./dovecot.ts";

export const peerLogin: ImapLogin = { user: team.email, password: "peer-bench-imap-pass" };
export const KEYRING_PASSWORD = "peer-bench-keyring-pass";
/** The name the peer shows for the account. */
export const ACCOUNT_LABEL = "Support Team";
