// What the mail view's operations reach outside themselves, handed in so tests can stand in for it.
import type { Api, Folder } from "../../service";
import type { TranslateParams } from "../../i18n";

/** The service client, duck-typed: a call is skipped when the client lacks the method. */
export type MailApi = Partial<Api>;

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
  clock: MailboxClock;
  location: MailboxLocation;
  log: MailboxLog;
  translate: (key: string, params?: TranslateParams) => string;
  folderDefaults: FolderDefaults;
}
