import { useState } from "react";
import { translate } from "../../i18n";
import type { GlyphName } from "../../kit/glyphs";
import type { Folder } from "../../service";
import { Glyph, GlyphMask } from "../../kit/Glyph";
import { useTooltip } from "../../kit/use-tooltip";
import { MoveToFolderMenu } from "./MoveToFolderMenu";
import "./bulk-bar.css";

export interface BulkActionBarProps {
  /** The number of checked rows, shown as "{n} selected". */
  count: number;
  /** Every shown checked row is starred: the star button offers "Unstar". */
  allFlagged: boolean;
  /** For the move menu. */
  folders: readonly Folder[];
  /** For the move menu, which leaves it out. */
  currentFolder: string;
  onClear: () => void;
  onSelectAll: () => void;
  onMarkRead: () => void;
  onMarkUnread: () => void;
  onToggleStar: () => void;
  onSpam: () => void;
  onTrash: () => void;
  /** Permanent deletion, from the more menu. */
  onDelete: () => void;
  onMove: (folder: string) => void;
}

interface BulkButtonProps {
  icon: GlyphName;
  label: string;
  onClick: () => void;
  danger?: boolean;
  active?: boolean;
  /** The button's menu is open: its tooltip would lie over it. */
  menuOpen?: boolean;
}

function BulkButton({ icon, label, onClick, danger = false, active = false, menuOpen = false }: BulkButtonProps) {
  const classes = ["bulk-btn", danger ? "bulk-btn--danger" : "", active ? "is-active" : ""].filter(Boolean).join(" ");
  const { anchor, tooltip } = useTooltip(label, { hidden: menuOpen });
  return (
    <>
      <button type="button" className={classes} aria-label={label} onClick={onClick} {...anchor}>
        <GlyphMask name={icon} className="bulk-btn__icon" />
      </button>
      {tooltip}
    </>
  );
}

type OpenMenu = "none" | "move" | "more";

/** Takes the filter tabs' place while rows are checked; every action is the caller's. */
export function BulkActionBar(props: BulkActionBarProps) {
  const { count, allFlagged, folders, currentFolder, onMove } = props;
  const [menu, setMenu] = useState<OpenMenu>("none");
  const close = () => setMenu("none");
  const toggle = (which: OpenMenu) => setMenu((open) => (open === which ? "none" : which));
  const closeThen = (action: () => void) => () => {
    close();
    action();
  };

  return (
    <div className="bulk-bar">
      <BulkButton icon="x-mark" label={translate("Clear selection")} onClick={props.onClear} />
      <span className="bulk-bar__count">{translate("{n} selected", { n: count })}</span>
      <div className="bulk-bar__actions">
        <BulkButton icon="envelope-open" label={translate("Mark as read")} onClick={props.onMarkRead} />
        <BulkButton icon="envelope" label={translate("Mark as unread")} onClick={props.onMarkUnread} />
        <BulkButton
          icon={allFlagged ? "star-solid" : "star"}
          label={translate(allFlagged ? "Unstar" : "Star")}
          active={allFlagged}
          onClick={props.onToggleStar}
        />
        <div className="popover-anchor">
          <BulkButton
            icon="folder"
            label={translate("Move to folder")}
            onClick={() => toggle("move")}
            menuOpen={menu === "move"}
          />
          {menu === "move" ? (
            <MoveToFolderMenu
              variant="bulk"
              folders={folders}
              currentFolder={currentFolder}
              onClose={close}
              onMove={(folder) => {
                close();
                onMove(folder);
              }}
            />
          ) : null}
        </div>
        <BulkButton icon="no-symbol" label={translate("Report spam")} onClick={props.onSpam} />
        <BulkButton icon="trash" label={translate("Move to Trash")} danger onClick={props.onTrash} />
        <div className="popover-anchor">
          <BulkButton
            icon="ellipsis-vertical"
            label={translate("More")}
            onClick={() => toggle("more")}
            menuOpen={menu === "more"}
          />
          {menu === "more" ? (
            <>
              <div className="scrim" onClick={close} />
              <div className="popover popover--bulk">
                <button type="button" className="menu-item" onClick={closeThen(props.onSelectAll)}>
                  <Glyph name="check" className="menu-item__icon" />
                  <span className="menu-item__label">{translate("Select all")}</span>
                </button>
                <div className="separator-line separator-line--menu" />
                <button type="button" className="menu-item menu-item--danger" onClick={closeThen(props.onDelete)}>
                  <Glyph name="trash" className="menu-item__icon" />
                  <span className="menu-item__label">{translate("Delete permanently")}</span>
                </button>
              </div>
            </>
          ) : null}
        </div>
      </div>
    </div>
  );
}
