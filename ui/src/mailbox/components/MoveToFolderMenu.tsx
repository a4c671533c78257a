import { translate } from "../../i18n";
import type { Folder } from "../../service";
import { favoritesFolderName, flattenFolders, folderLabel } from "../presentation";
import { Glyph } from "../../kit/Glyph";

export interface MoveToFolderMenuProps {
  /** The folder tree; every folder at any depth is a target, listed flat in pre-order. */
  folders?: readonly Folder[];
  /** The shown folder, which is left out. */
  currentFolder: string;
  /** A target was chosen; the menu does not close itself. */
  onMove: (folder: string) => void;
  /** The scrim was clicked. */
  onClose: () => void;
  /** "move" for the reading pane (wide, left-aligned), "bulk" under the bulk bar's button. */
  variant?: "move" | "bulk";
}

const isMoveTarget = (folder: Folder): boolean => folder.name !== favoritesFolderName && folder.role !== "favorites";

/** The folders a message can be moved to. */
export function MoveToFolderMenu({
  folders = [],
  currentFolder,
  onMove,
  onClose,
  variant = "move",
}: MoveToFolderMenuProps) {
  const targets = flattenFolders(folders).filter((folder) => folder.name !== currentFolder && isMoveTarget(folder));
  return (
    <>
      <div className="scrim" onClick={onClose} />
      <div className={`popover popover--${variant}`}>
        {targets.length === 0 ? (
          <p className="menu-empty">{translate("No other folders")}</p>
        ) : (
          targets.map((folder) => (
            <button key={folder.name} type="button" className="menu-item" onClick={() => onMove(folder.name)}>
              <Glyph name="folder" className="menu-item__icon" />
              <span className="menu-item__label">{folderLabel(folder)}</span>
            </button>
          ))
        )}
      </div>
    </>
  );
}
