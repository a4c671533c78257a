// What the mail view's operations reach outside themselves, handed in so tests can stand in for it.
import type { Api, Folder } from "../../service";
import type { TranslateParams } from "../../i18n";

/** What the mail view asks of the service client. */
export type MailApi = Pick<
  Api,
  | "blockSender"
  | "clearCachedLists"
  | "deleteDraft"
  | "deleteMessages"
  | "flagMessages"
  | "getFolders"
  | "getLabels"
  | "getLargeMessages"
  | "getMessage"
  | "getMessageByUuid"
  | "getMessages"
  | "getQuota"
  | "getThread"
  | "getUser"
  | "getWebmailAccounts"
  | "hydratePersistentCache"
  | "invalidateCachedList"
  | "invalidateCachedLists"
  | "markRead"
  | "markSpam"
  | "moveMessages"
  | "peekCachedMessage"
  | "peekWebmailAccounts"
  | "persistListCache"
  | "persistUser"
  | "refreshSignatures"
  | "removeWebmailAccount"
  | "search"
  | "switchWebmailAccountLocal"
  | "syncMessages"
>;

/**
 * What the mail view asks of the desktop integration: the entry hands it in (`noMailboxDesktop`
 * stands in where none is, as in tests). Calls are never waited for and never fail the mail view.
 */
export interface MailboxDesktop {
  /** The shown folder tree changed: the taskbar badge and the watcher take its inbox unread count. */
  syncDesktopBadge(folders: readonly Folder[]): void;
  /** A manual refresh: the watcher polls at once. */
  requestDesktopPoll(): void;
  /** Fills missing unread counts from the caches and drops those of accounts no longer signed in. */
  refreshDesktopBadgeFromCaches(): void;
  clearDesktopBadge(): void;
}

export interface MailboxClock {
  now(): number;
  setTimeout(run: () => void, ms: number): unknown;
  clearTimeout(id: unknown): void;
  setInterval(run: () => void, ms: number): unknown;
  clearInterval(id: unknown): void;
}

export interface MailboxLocation {
  path(): string;
  replace(path: string): void;
  push(path: string): void;
  /** A full page load: the interface starts over. */
  load(path: string): void;
}

export interface MailboxLog {
  error(text: string, cause?: unknown): void;
  warn(text: string, detail?: unknown): void;
}

/** The folder defaults of the sidebar: the tree before the service answers, and the merge with it. */
export interface FolderDefaults {
  defaultFolders(): Folder[];
  withDefaultFolders(tree: Folder[]): Folder[];
}

export interface MailboxDeps {
  api: MailApi;
  desktop: MailboxDesktop;
  clock: MailboxClock;
  location: MailboxLocation;
  log: MailboxLog;
  translate: (key: string, params?: TranslateParams) => string;
  folderDefaults: FolderDefaults;
}
