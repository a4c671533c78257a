/** One signed-in mailbox: the `account` of the service's sign-in answer, stored as received. */
export interface Account {
  accountId: string;
  email: string;
  displayName?: string;
  [member: string]: unknown;
}

/** Account id -> bearer token. */
export type TokenMap = Record<string, string>;

export interface AccountSession {
  account: Account;
  token: string;
}

export interface AccountRemoval {
  loggedOut: boolean;
  activeEmail: string | null;
}
