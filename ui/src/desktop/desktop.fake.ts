// Test doubles of the desktop integration's outside: accounts and caches in memory, the address,
// and a shell whose subscriptions complete when the test says.
import { vi, type Mocked } from "vitest";
import type { Account, Folder, MessageDetail, MessageListAnswer } from "../service";
import type { OrvantaShell } from "../host";
import type { DesktopApi, DesktopDeps } from "./desktop-deps";

export interface FakeAccounts {
  accounts: Account[];
  tokens: Record<string, string>;
  active: string | null;
  folders: Record<string, Folder[]>;
  lists: { accountId: string; folder: string; filter: string; page: MessageListAnswer }[];
  bodies: { accountId: string; folder: string; uid: number | string; message: MessageDetail }[];
}

export function fakeDesktopApi(accounts: Account[], active: string | null = accounts[0]?.accountId ?? null) {
  const state: FakeAccounts = {
    accounts: [...accounts],
    tokens: Object.fromEntries(accounts.map((account) => [account.accountId, `token-${account.accountId}`])),
    active,
    folders: {},
    lists: [],
    bodies: [],
  };
  const api: Mocked<DesktopApi> = {
    listSignedInAccounts: vi.fn(() => [...state.accounts]),
    listSignedInSessions: vi.fn(() =>
      state.accounts.flatMap((account) =>
        state.tokens[account.accountId] ? [{ account, token: state.tokens[account.accountId] }] : [],
      ),
    ),
    activeAccountId: vi.fn(() => state.active),
    makeAccountActive: vi.fn((accountId: string) => {
      if (!state.accounts.some((account) => account.accountId === accountId) || !state.tokens[accountId]) return false;
      state.active = accountId;
      return true;
    }),
    // The service client's own procedure is tested with the service; here it only removes.
    signOutLostSession: vi.fn((accountId: string) => {
      state.accounts = state.accounts.filter((account) => account.accountId !== accountId);
      delete state.tokens[accountId];
    }),
    peekAccountFolders: vi.fn((accountId: string) => state.folders[accountId] ?? null),
    storeAccountFolders: vi.fn((accountId: string, folders: readonly unknown[]) => {
      state.folders[accountId] = folders as Folder[];
    }),
    storeAccountList: vi.fn((accountId: string, folder: string, filter: string, page: MessageListAnswer) => {
      state.lists.push({ accountId, folder, filter, page });
    }),
    storeAccountBody: vi.fn((accountId: string, folder: string, uid: number | string, message: MessageDetail) => {
      state.bodies.push({ accountId, folder, uid, message });
    }),
  };
  return { api, state };
}

export const account = (accountId: string, displayName?: string): Account => ({
  accountId,
  email: `${accountId}@mail.test`,
  ...(displayName !== undefined ? { displayName } : {}),
});

export function fakeDesktopDeps(api: DesktopApi, path = "/inbox") {
  const location = { current: path, loads: [] as string[], pushes: [] as string[] };
  const timers: { run: () => void; ms: number }[] = [];
  const deps: DesktopDeps = {
    api,
    location: {
      path: () => location.current,
      push: (next) => {
        location.pushes.push(next);
        location.current = next;
      },
      load: (next) => location.loads.push(next),
    },
    translate: (key) => key,
    serviceOrigin: "http://127.0.0.1:9",
    checkIntervalMinutes: () => 3,
    platform: () => "other",
    setTimeout: (run, ms) => timers.push({ run, ms }),
  };
  return { deps, location, timers };
}

interface Subscription {
  event: string;
  handler: (payload: unknown) => void;
  removed: boolean;
  settle: () => void;
  fail: () => void;
}

/**
 * A shell that records commands (answering null, or what `answers` says) and holds every
 * subscription until the test completes it; `emit` reaches the handlers still subscribed.
 */
export function heldShell(answers: Record<string, (args: unknown) => unknown> = {}) {
  const calls: { name: string; args: unknown }[] = [];
  const subscriptions: Subscription[] = [];
  const shell: OrvantaShell = {
    invoke: async (name, args) => {
      calls.push({ name, args });
      const answer = answers[name];
      return answer ? answer(args) : null;
    },
    listen: (event, handler) =>
      new Promise((resolve, reject) => {
        const subscription: Subscription = {
          event,
          handler,
          removed: false,
          settle: () => resolve(() => void (subscription.removed = true)),
          fail: () => reject("not offered"),
        };
        subscriptions.push(subscription);
      }),
  };
  window.__orvantaShell = shell;
  return {
    calls,
    subscriptions,
    argsOf: (name: string) => calls.filter((call) => call.name === name).map((call) => call.args),
    live: () => subscriptions.filter((subscription) => !subscription.removed),
    settleAll: () => subscriptions.forEach((subscription) => subscription.settle()),
    emit(event: string, payload: unknown) {
      for (const subscription of subscriptions)
        if (subscription.event === event && !subscription.removed) subscription.handler(payload);
    },
  };
}

/** Lets every pending promise continuation run. */
export const flush = async (): Promise<void> => {
  for (let round = 0; round < 10; round += 1) await Promise.resolve();
};
