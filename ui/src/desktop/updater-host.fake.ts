// A stand-in for the shell's updater in the desktop tests, typed by the same Pick as the real one.
import { vi } from "vitest";
import { HostCommandError, type AvailableUpdate } from "../host";
import type { UpdaterHost } from "./updater-ops";

export const release = (version: string, body: string | null = "Faster start."): AvailableUpdate => ({
  version,
  body,
  date: "2026-12-01T12:00:00Z",
  currentVersion: "1.0.2",
  installable: true,
});

/** A release this copy cannot install: its folder is not writable. */
export const releaseForReadOnlyCopy = (version: string): AvailableUpdate => ({ ...release(version), installable: false });

/** What the shell says when one of its commands fails. */
export const shellRefusal = (command: string, text: string) => new HostCommandError(command, text);

export function fakeUpdater(found: AvailableUpdate | null = null) {
  return {
    checkUpdate: vi.fn<UpdaterHost["checkUpdate"]>(async () => found),
    downloadAndInstallUpdate: vi.fn<UpdaterHost["downloadAndInstallUpdate"]>(async () => undefined),
    restartProcess: vi.fn<UpdaterHost["restartProcess"]>(async () => undefined),
  } satisfies UpdaterHost;
}
