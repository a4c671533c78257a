import { useState, type MouseEvent } from "react";
import type { GlyphName } from "../../kit/glyphs";
import type { Folder, Label } from "../../service";
import { folderLabel } from "../presentation";
import { Glyph } from "../../kit/Glyph";

const folderIcons: Readonly<Record<string, GlyphName>> = {
  inbox: "inbox",
  sent: "paper-airplane",
  drafts: "pencil-square",
  trash: "trash",
  junk: "exclamation-triangle",
  archive: "archive-box",
  favorites: "star",
};

const iconOf = (folder: Folder): GlyphName =>
  (typeof folder.role === "string" && Object.hasOwn(folderIcons, folder.role) && folderIcons[folder.role]) || "folder";

export interface FolderTreeItemProps {
  folder: Folder;
  depth: number;
  currentFolder: string | null;
  onSelectFolder: (name: string) => void;
}

/** One folder entry and, while expanded, its children one level deeper. */
export function FolderTreeItem({ folder, depth, currentFolder, onSelectFolder }: FolderTreeItemProps) {
  const [collapsed, setCollapsed] = useState(false);
  const children = Array.isArray(folder.children) ? folder.children : [];
  const unread = Number(folder.unreadCount);
  const toggle = (event: MouseEvent) => {
    // The chevron sits inside the entry's button: a toggle must not also choose the folder.
    event.stopPropagation();
    setCollapsed((was) => !was);
  };
  return (
    <li>
      <button
        type="button"
        className={`folder-item${folder.name === currentFolder ? " is-active" : ""}`}
        style={{ paddingLeft: `${depth * 14 + 12}px` }}
        onClick={() => onSelectFolder(folder.name)}
      >
        {children.length > 0 ? (
          <span
            className={`folder-item__chevron${collapsed ? "" : " folder-item__chevron--open"}`}
            tabIndex={-1}
            onClick={toggle}
          >
            <Glyph name="chevron-right" className="icon-sm" />
          </span>
        ) : null}
        <Glyph name={iconOf(folder)} className="folder-item__icon icon-md" />
        <span className="folder-item__label">{folderLabel(folder)}</span>
        {unread > 0 ? <span className="folder-badge">{unread}</span> : null}
      </button>
      {children.length > 0 && !collapsed ? (
        <ul className="folder-tree">
          {children.map((child) => (
            <FolderTreeItem
              key={child.name}
              folder={child}
              depth={depth + 1}
              currentFolder={currentFolder}
              onSelectFolder={onSelectFolder}
            />
          ))}
        </ul>
      ) : null}
    </li>
  );
}

/** The route key of a label's view. */
export const labelFolderKey = (label: Label): string => `__label_${label.id}`;

export interface LabelFolderItemProps {
  label: Label;
  currentFolder: string | null;
  onSelectFolder: (key: string) => void;
}

/** A label entry: its colour dot and its name as the user wrote it. */
export function LabelFolderItem({ label, currentFolder, onSelectFolder }: LabelFolderItemProps) {
  const key = labelFolderKey(label);
  return (
    <li>
      <button
        type="button"
        className={`folder-item${key === currentFolder ? " is-active" : ""}`}
        style={{ paddingLeft: "12px" }}
        onClick={() => onSelectFolder(key)}
      >
        <span className="folder-item__icon folder-item__icon--label">
          <span className="folder-dot" style={{ background: label.color }} />
        </span>
        <span className="folder-item__label">{label.name}</span>
      </button>
    </li>
  );
}
