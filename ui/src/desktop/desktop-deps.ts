// What the desktop integration needs of its outside: the service's accounts and caches, the
// address, the interface language, the check interval and the system it runs on. Host commands go
// through ../host, which tests replace with its fake.
import type { Api } from "../service";
import type { TranslateParams } from "../i18n";
import type { Platform } from "./badge/platform";

export type DesktopApi = Pick<
  Api,
  | "listSignedInAccounts"
  | "listSignedInSessions"
  | "activeAccountId"
  | "makeAccountActive"
  | "signOutLostSession"
  | "peekAccountFolders"
  | "storeAccountFolders"
  | "storeAccountList"
  | "storeAccountBody"
>;

export interface DesktopLocation {
  path(): string;
  /** A new history entry without a reload. */
  push(path: string): void;
  /** A full page load: the interface starts over. */
  load(path: string): void;
}

export interface DesktopDeps {
  api: DesktopApi;
  location: DesktopLocation;
  translate: (key: string, params?: TranslateParams) => string;
  /** The mail service origin the watcher polls. */
  serviceOrigin: string;
  checkIntervalMinutes(): number;
  platform(): Platform;
  setTimeout(run: () => void, ms: number): unknown;
}
