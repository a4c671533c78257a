// Tells the user where the attachments they saved went, with a way to open that folder, until they
// dismiss it.
import { useEffect } from "react";
import { pendingDisposer, showSavedDownload } from "../../host";
import { translate } from "../../i18n";
import { useStore } from "../../base";
import { Glyph } from "../../kit/Glyph";
import { listenForSavedFiles, savedFiles, type SavedFile, type SavedFiles } from "./saved-files";

export function savedFileText({ name, folder, home }: SavedFile): string {
  return home
    ? translate("No download folder is set up, so {name} was saved in your home folder.", { name })
    : translate("Saved to {folder} as {name}.", { folder, name });
}

/** Listens for the host's saved downloads while the reader is shown. */
export function useSavedFileListener(target: SavedFiles = savedFiles): void {
  useEffect(() => pendingDisposer(listenForSavedFiles(target)), [target]);
}

export function SavedFileNotice({ files = savedFiles }: { files?: SavedFiles }) {
  const shown = useStore(files.store, (state) => state.saved);
  const latest = shown.at(-1);
  if (!latest) return null;
  const openFolder = () => {
    showSavedDownload(latest.download).catch((error: unknown) =>
      console.error("The download folder could not be shown", error),
    );
  };
  return (
    <div className="reading-saved" role="status">
      <Glyph name="check" className="icon-md reading-saved__icon" />
      <ul className="reading-saved__list">
        {shown.map((file) => (
          <li key={file.download} className="reading-saved__text">
            {savedFileText(file)}
          </li>
        ))}
      </ul>
      <button type="button" className="reading-saved__action" onClick={openFolder}>
        {translate("Open folder")}
      </button>
      <button type="button" className="reading-saved__dismiss" onClick={files.dismiss}>
        {translate("Dismiss")}
      </button>
    </div>
  );
}
