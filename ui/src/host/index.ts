// The page side of the native host. Import from here; tests install the fake from ./shell.fake.
export { hasShell } from "./shell";
export type { OrvantaShell } from "./shell";
export { HostCommandError, invoke, listen } from "./commands";
export { hostEvents } from "./host-events";
export type { HostEventName } from "./host-events";
export { pendingDisposer } from "./pending-disposer";
export { hostFetch, UnusableStatusError } from "./http";
export type { HostFetchInit } from "./http";
export { currentWindow } from "./window";
export type { UserAttention } from "./window";
export { openUrl, showSavedDownload } from "./opener";
export {
  cancelUpdate,
  checkUpdate,
  downloadAndInstallUpdate,
  listenUpdateProgress,
  restartProcess,
  UpdaterError,
} from "./updater";
export type { AvailableUpdate, UpdateProgress, UpdaterFailure } from "./updater";
