// The signed-in accounts, their tokens and which one is active, straight over local storage: every
// call reads storage afresh, so all screens see the same state. Storage failures reach the caller.
import type { Account, AccountRemoval, AccountSession, TokenMap } from "./account-types";
import { setItemMakingRoom } from "../cache/storage-room";
import {
  accountsStorageKey,
  activeAccountStorageKey,
  legacyAccountStorageKey,
  legacyTokenStorageKey,
  tokensStorageKey,
} from "./storage-keys";

const isObject = (value: unknown): value is Record<string, unknown> =>
  typeof value === "object" && value !== null && !Array.isArray(value);

const nonEmptyText = (value: unknown): value is string => typeof value === "string" && value !== "";

function parseStored(key: string): unknown {
  const text = localStorage.getItem(key);
  if (!text) return null;
  try {
    return JSON.parse(text) as unknown;
  } catch {
    return null;
  }
}

function readAccounts(): Account[] {
  const stored = parseStored(accountsStorageKey);
  return Array.isArray(stored) ? stored.filter(isObject).map((entry) => entry as Account) : [];
}

function readTokens(): TokenMap {
  const stored = parseStored(tokensStorageKey);
  return isObject(stored) ? (stored as TokenMap) : {};
}

const sameEmail = (account: Account, email: string): boolean =>
  typeof account.email === "string" && account.email.toLowerCase() === email.trim().toLowerCase();

/** Moves the one session of the older layout into the account list, once. */
export function migrateLegacySession(): void {
  const legacyToken = localStorage.getItem(legacyTokenStorageKey);
  const legacyAccount = localStorage.getItem(legacyAccountStorageKey);
  if (!legacyToken || !legacyAccount) return;
  if (!localStorage.getItem(accountsStorageKey)) {
    let account: unknown = null;
    try {
      account = JSON.parse(legacyAccount);
    } catch {
      account = null;
    }
    if (isObject(account) && nonEmptyText(account.accountId) && nonEmptyText(account.email)) {
      setItemMakingRoom(tokensStorageKey, JSON.stringify({ [account.accountId]: legacyToken }));
      setItemMakingRoom(accountsStorageKey, JSON.stringify([account]));
      setItemMakingRoom(activeAccountStorageKey, account.accountId);
    }
  }
  localStorage.removeItem(legacyTokenStorageKey);
  localStorage.removeItem(legacyAccountStorageKey);
}

export function listAccounts(): Account[] {
  migrateLegacySession();
  return readAccounts();
}

function activeOf(accounts: Account[]): Account | null {
  const storedId = localStorage.getItem(activeAccountStorageKey);
  return accounts.find((account) => account.accountId === storedId) ?? accounts[0] ?? null;
}

export function getActiveAccount(): Account | null {
  return activeOf(listAccounts());
}

export function getActiveAccountId(): string | null {
  return getActiveAccount()?.accountId ?? null;
}

/** The token of the account (the active one by default), when it is a non-empty text. */
export function getAccountToken(accountId?: string | null): string | null {
  const id = accountId ?? getActiveAccountId();
  if (!id) return null;
  const token = readTokens()[id];
  return nonEmptyText(token) ? token : null;
}

export function listSessions(): AccountSession[] {
  const accounts = listAccounts();
  const tokens = readTokens();
  return accounts.flatMap((account) => {
    const token = tokens[account.accountId];
    return nonEmptyText(token) ? [{ account, token }] : [];
  });
}

/**
 * Stores a signed-in account as the last and active one. The token is written before the account
 * list, so a refused write leaves at worst an unused token, never an account without its token.
 */
export function saveSession(token: string, account: Account): void {
  const accounts = listAccounts().filter((stored) => stored.accountId !== account.accountId);
  setItemMakingRoom(tokensStorageKey, JSON.stringify({ ...readTokens(), [account.accountId]: token }));
  setItemMakingRoom(accountsStorageKey, JSON.stringify([...accounts, account]));
  setItemMakingRoom(activeAccountStorageKey, account.accountId);
}

export function setActiveAccount(accountId: string): boolean {
  const known = listAccounts().some((account) => account.accountId === accountId);
  if (!known || !getAccountToken(accountId)) return false;
  setItemMakingRoom(activeAccountStorageKey, accountId);
  return true;
}

/** The first stored account with this address (trimmed, any letter case). */
export function findAccountByEmail(email: string): Account | null {
  return listAccounts().find((account) => sameEmail(account, email)) ?? null;
}

export function setActiveAccountByEmail(email: string): boolean {
  const account = findAccountByEmail(email);
  return account ? setActiveAccount(account.accountId) : false;
}

export function removeAccount(accountId: string): AccountRemoval {
  const wasActive = localStorage.getItem(activeAccountStorageKey) === accountId;
  const remaining = listAccounts().filter((account) => account.accountId !== accountId);
  const tokens = readTokens();
  delete tokens[accountId];
  setItemMakingRoom(accountsStorageKey, JSON.stringify(remaining));
  setItemMakingRoom(tokensStorageKey, JSON.stringify(tokens));
  if (remaining.length === 0) {
    localStorage.removeItem(activeAccountStorageKey);
    return { loggedOut: true, activeEmail: null };
  }
  if (wasActive) setItemMakingRoom(activeAccountStorageKey, remaining[0].accountId);
  return { loggedOut: false, activeEmail: activeOf(remaining)?.email ?? null };
}

export function removeAccountByEmail(email: string): AccountRemoval {
  const account = findAccountByEmail(email);
  if (account) return removeAccount(account.accountId);
  return { loggedOut: listAccounts().length === 0, activeEmail: getActiveAccount()?.email ?? null };
}

/** Forgets every account and token; the device id stays. */
export function clearSessions(): void {
  for (const key of [
    accountsStorageKey,
    tokensStorageKey,
    activeAccountStorageKey,
    legacyTokenStorageKey,
    legacyAccountStorageKey,
  ]) {
    localStorage.removeItem(key);
  }
}
