// Test fixtures of the mail view: a controller over a fake `api` whose answers the test releases in
// any order, an address that records its writes, and the time faked by vitest.
import { vi, type Mocked } from "vitest";
import type { Folder, HydratedCache, MessageListPage, MessageSummary } from "../service";
import { createMailboxController, type MailboxController } from "./controller";
import type { MailApi, MailboxDeps, MailboxDesktop } from "./model/deps";

export interface PendingCall {
  method: string;
  args: unknown[];
  resolve(value?: unknown): void;
  reject(error: unknown): void;
  settled: boolean;
}

/** The methods that ask the service; each call waits until the test answers it. */
const requestMethods = [
  "getMessages",
  "getFolders",
  "search",
  "getMessage",
  "getMessageByUuid",
  "getThread",
  "markRead",
  "moveMessages",
  "deleteMessages",
  "markSpam",
  "flagMessages",
  "deleteDraft",
  "blockSender",
  "syncMessages",
  "getUser",
  "getQuota",
  "getLabels",
  "refreshSignatures",
] as const satisfies readonly (keyof MailApi)[];

export type RequestMethod = (typeof requestMethods)[number];

export interface FakeApi {
  api: MailApi;
  calls: PendingCall[];
  /** The oldest unanswered call of the method; fails the test when there is none. */
  next(method: RequestMethod): PendingCall;
  /** Every call of the method, answered or not. */
  callsOf(method: RequestMethod): PendingCall[];
}

export function fakeApi(local: Partial<MailApi> = {}): FakeApi {
  const calls: PendingCall[] = [];
  // A request answers whatever the test hands it, so it passes for any of the client's methods.
  const asking =
    (method: string) =>
    (...args: unknown[]) =>
      new Promise<never>((resolve, reject) => {
        const call: PendingCall = {
          method,
          args,
          settled: false,
          resolve: (value) => {
            call.settled = true;
            resolve(value as never);
          },
          reject: (error) => {
            call.settled = true;
            reject(error);
          },
        };
        calls.push(call);
      });
  const remote = Object.fromEntries(requestMethods.map((method) => [method, asking(method)])) as Record<
    RequestMethod,
    ReturnType<typeof asking>
  >;
  const api: MailApi = {
    ...remote,
    getLargeMessages: vi.fn(async () => ({ messages: [] })),
    persistUser: vi.fn(),
    persistListCache: vi.fn(),
    invalidateCachedLists: vi.fn(),
    invalidateCachedList: vi.fn(),
    clearCachedLists: vi.fn(),
    hydratePersistentCache: vi.fn(() => null),
    peekCachedMessage: vi.fn(() => null),
    peekWebmailAccounts: vi.fn(() => []),
    getWebmailAccounts: vi.fn(() => ({ accounts: [], csrfToken: "local-account" })),
    switchWebmailAccountLocal: vi.fn(() => false),
    removeWebmailAccount: vi.fn(),
    ...local,
  };
  const callsOf = (method: RequestMethod) => calls.filter((call) => call.method === method);
  return {
    api,
    calls,
    callsOf,
    next(method) {
      const call = callsOf(method).find((candidate) => !candidate.settled);
      if (!call) throw new Error(`no pending ${method} call`);
      return call;
    },
  };
}

export interface FakeLocation {
  path: string;
  replaced: string[];
  pushed: string[];
  loaded: string[];
}

export const testFolders = (): Folder[] => [
  { name: "INBOX", role: "inbox", unreadCount: 0, children: [] },
  { name: "Sent", role: "sent", children: [] },
  { name: "Drafts", role: "drafts", children: [] },
  { name: "Trash", role: "trash", children: [] },
  { name: "Junk", role: "junk", children: [] },
];

export const fakeDesktop = (): Mocked<MailboxDesktop> => ({
  syncDesktopBadge: vi.fn(),
  requestDesktopPoll: vi.fn(),
  refreshDesktopBadgeFromCaches: vi.fn(),
  clearDesktopBadge: vi.fn(),
});

export interface TestMailbox extends MailboxController {
  fake: FakeApi;
  desktop: Mocked<MailboxDesktop>;
  location: FakeLocation;
  log: { error: ReturnType<typeof vi.fn>; warn: ReturnType<typeof vi.fn> };
}

export function testMailbox(options: { path?: string; api?: Partial<MailApi> } = {}): TestMailbox {
  const fake = fakeApi(options.api);
  const location: FakeLocation = { path: options.path ?? "/inbox", replaced: [], pushed: [], loaded: [] };
  const log = { error: vi.fn(), warn: vi.fn() };
  const desktop = fakeDesktop();
  const deps: MailboxDeps = {
    api: fake.api,
    desktop,
    clock: {
      now: () => Date.now(),
      setTimeout: (run, ms) => setTimeout(run, ms),
      clearTimeout: (id) => clearTimeout(id as ReturnType<typeof setTimeout>),
      setInterval: (run, ms) => setInterval(run, ms),
      clearInterval: (id) => clearInterval(id as ReturnType<typeof setInterval>),
    },
    location: {
      path: () => location.path,
      replace: (path) => {
        location.path = path;
        location.replaced.push(path);
      },
      push: (path) => {
        location.path = path;
        location.pushed.push(path);
      },
      load: (path) => location.loaded.push(path),
    },
    log,
    translate: (key, params = {}) => key.replace(/\{(\w+)\}/g, (whole, name: string) => String(params[name] ?? whole)),
    folderDefaults: { defaultFolders: testFolders, withDefaultFolders: (tree) => tree },
  };
  return { ...createMailboxController(deps), fake, desktop, location, log };
}

export const row = (uid: number, more: Partial<MessageSummary> = {}): MessageSummary => ({
  uid,
  uuid: `uuid-${uid}`,
  subject: `Message ${uid}`,
  isRead: true,
  ...more,
});

export const page = (messages: MessageSummary[], more: Partial<MessageListPage> = {}): MessageListPage => ({
  messages,
  totalPages: 1,
  total: messages.length,
  unreadCount: messages.filter((message) => message.isRead === false).length,
  ...more,
});

/** Runs the zero-delay timers and every promise continuation they let go. */
export const settle = () => vi.advanceTimersByTimeAsync(0);

/** Lets settled promises run their continuations while no timer moves. */
export async function microtasks(): Promise<void> {
  for (let round = 0; round < 20; round += 1) await Promise.resolve();
}

export function useTestClock(): void {
  vi.useFakeTimers({
    now: new Date("2026-03-01T10:00:00Z"),
    toFake: ["setTimeout", "clearTimeout", "setInterval", "clearInterval", "Date"],
  });
}

/** A hydrated cache of the test folders (or `folders`) holding these list pages. */
export const cachedWith = (lists: HydratedCache["lists"], folders: Folder[] = testFolders()): HydratedCache => ({
  user: null,
  folders,
  labels: [],
  signatures: [],
  preferences: null,
  quota: null,
  lists,
});

/** The list's endless paging watches its sentinel; jsdom has no observer of its own. */
export function stubIntersectionObserver(): void {
  vi.stubGlobal(
    "IntersectionObserver",
    class {
      observe() {}
      disconnect() {}
    },
  );
}
