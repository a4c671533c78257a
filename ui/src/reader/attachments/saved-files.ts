// Attachments the host saved, for the reader to tell the user where each went. The host says so by
// a host event when the file is in place, which may be after the user moved on to another message.
import { hostEvents, listen } from "../../host";
import { createStateStore, type StateStore } from "../../base";

export interface SavedFile {
  /** The host's number for this download, by which the page asks for its folder to be shown. */
  download: number;
  /** The name the file was saved under (a numbered copy when the name was taken). */
  name: string;
  /** The download folder's own name, as the file manager shows it. */
  folder: string;
  /** The user has no download folder, and the file went into the home folder. */
  home: boolean;
}

export interface SavedFiles {
  store: StateStore<{ saved: readonly SavedFile[] }>;
  report(file: SavedFile): void;
  dismiss(): void;
}

export function createSavedFiles(): SavedFiles {
  const store = createStateStore<{ saved: readonly SavedFile[] }>({ saved: [] });
  return {
    store,
    report: (file) => store.set(({ saved }) => ({ saved: [...saved, file] })),
    dismiss: () => store.set(({ saved }) => (saved.length ? { saved: [] } : {})),
  };
}

/** The window's one list, which the reader shows. */
export const savedFiles = createSavedFiles();

/** The event's payload as a saved file, or null when it is not one (then nothing is told). */
export function savedFileOf(payload: unknown): SavedFile | null {
  if (typeof payload !== "object" || payload === null) return null;
  const { download, name, folder, home } = payload as Record<string, unknown>;
  if (typeof download !== "number" || typeof name !== "string" || name === "") return null;
  return { download, name, folder: typeof folder === "string" ? folder : "", home: home === true };
}

/** Hears the host's saved downloads into `target`; answers the function that stops listening. */
export function listenForSavedFiles(target: SavedFiles = savedFiles): Promise<() => void> {
  return listen(hostEvents.downloadSaved, (payload) => {
    const file = savedFileOf(payload);
    if (file) target.report(file);
  });
}
