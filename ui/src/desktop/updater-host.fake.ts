// A stand-in for the shell's updater in the desktop tests, typed by the same Pick as the real one.
import { vi } from "vitest";
import { HostCommandError, UpdaterError, type AvailableUpdate, type UpdateProgress } from "../host";
import type { UpdaterHost } from "./updater-ops";

export const release = (version: string, body: string | null = "Faster start."): AvailableUpdate => ({
  version,
  body,
  date: "2026-12-01T12:00:00Z",
  currentVersion: "1.0.2",
  installable: true,
});

/** A release this copy cannot install: its folder is not writable. */
export const releaseForReadOnlyCopy = (version: string): AvailableUpdate => ({
  ...release(version),
  installable: false,
});

/** What the shell says when one of its commands fails. */
export const shellRefusal = (command: string, text: string) => new HostCommandError(command, text);

/** The shell's updater refusing with one of its codes. */
export const updaterRefusal = (command: string, code: string, values: Record<string, string> = {}) =>
  new UpdaterError(command, { code, values });

export function fakeUpdater(found: AvailableUpdate | null = null) {
  const progressListeners = new Set<(progress: UpdateProgress) => void>();
  return {
    checkUpdate: vi.fn<UpdaterHost["checkUpdate"]>(async () => found),
    downloadAndInstallUpdate: vi.fn<UpdaterHost["downloadAndInstallUpdate"]>(async () => undefined),
    restartProcess: vi.fn<UpdaterHost["restartProcess"]>(async () => undefined),
    cancelUpdate: vi.fn<UpdaterHost["cancelUpdate"]>(async () => undefined),
    listenUpdateProgress: vi.fn<UpdaterHost["listenUpdateProgress"]>(async (handler) => {
      progressListeners.add(handler);
      return () => progressListeners.delete(handler);
    }),
    /** Reports the download to whoever listens now. */
    reportProgress: (progress: UpdateProgress) => progressListeners.forEach((listener) => listener(progress)),
    progressListenerCount: () => progressListeners.size,
  } satisfies UpdaterHost & Record<string, unknown>;
}
