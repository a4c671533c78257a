// The reading pane's toolbar: the message actions, the move and more menus, the position.
import { translate } from "../i18n";
import { Glyph } from "../kit/Glyph";
import { MoveToFolderMenu } from "../mailbox";
import type { Folder, MessageDetail } from "../service";
import { ToolbarButton } from "./ToolbarButton";

export interface ReaderToolbarProps {
  message: MessageDetail;
  folder: string;
  folders: Folder[];
  inSpam: boolean;
  total: number;
  selectedIndex: number;
  moveOpen: boolean;
  moreOpen: boolean;
  setMoveOpen: (open: boolean) => void;
  setMoreOpen: (open: boolean) => void;
  onReply: () => void;
  onReplyAll: () => void;
  onForward: () => void;
  onDelete: (uid: MessageDetail["uid"]) => void;
  onMove: (uid: MessageDetail["uid"], target: string) => void;
  onMarkSpam: (uid: MessageDetail["uid"]) => void;
  onNotSpam?: (uid: MessageDetail["uid"]) => void;
  onMarkRead: (uid: MessageDetail["uid"], read: boolean) => void;
  onBlock: () => void;
  onPrint: () => void;
  onNavigate: (direction: "prev" | "next") => void;
}

const icon = (name: Parameters<typeof Glyph>[0]["name"], className = "icon-md") => (
  <Glyph name={name} className={className} />
);

export function ReaderToolbar(props: ReaderToolbarProps) {
  const { message, moveOpen, moreOpen, setMoveOpen, setMoreOpen } = props;
  const { uid } = message;
  const runAndCloseMore = (action: () => void) => () => {
    action();
    setMoreOpen(false);
  };
  return (
    <div className="pane-bar reading-toolbar">
      <div className="reading-toolbar__group">
        <ToolbarButton label={translate("Reply")} onClick={props.onReply} showLabel>
          {icon("arrow-uturn-left")}
        </ToolbarButton>
        <ToolbarButton label={translate("Reply all")} onClick={props.onReplyAll} showLabel>
          {icon("chat-bubble-left-right")}
        </ToolbarButton>
        <ToolbarButton label={translate("Forward")} onClick={props.onForward} showLabel>
          {icon("arrow-uturn-right")}
        </ToolbarButton>
        <ToolbarButton label={translate("Delete")} onClick={() => props.onDelete(uid)} danger showLabel>
          {icon("trash")}
        </ToolbarButton>
        <div className="popover-anchor">
          <ToolbarButton label={translate("Move")} onClick={() => setMoveOpen(!moveOpen)} showLabel menuOpen={moveOpen}>
            {icon("folder")}
          </ToolbarButton>
          {moveOpen && (
            <MoveToFolderMenu
              variant="move"
              folders={props.folders}
              currentFolder={props.folder}
              onClose={() => setMoveOpen(false)}
              onMove={(target) => {
                props.onMove(uid, target);
                setMoveOpen(false);
              }}
            />
          )}
        </div>
        {props.inSpam ? (
          <ToolbarButton label={translate("Not spam")} onClick={() => props.onNotSpam?.(uid)} showLabel>
            {icon("envelope-open")}
          </ToolbarButton>
        ) : (
          <ToolbarButton label={translate("Report spam")} onClick={() => props.onMarkSpam(uid)} showLabel>
            {icon("exclamation-triangle")}
          </ToolbarButton>
        )}
        <div className="popover-anchor">
          <ToolbarButton label={translate("More")} onClick={() => setMoreOpen(!moreOpen)} showLabel menuOpen={moreOpen}>
            {icon("ellipsis-vertical")}
          </ToolbarButton>
          {moreOpen && (
            <>
              <div className="scrim" onClick={() => setMoreOpen(false)} />
              <div className="popover popover--more">
                <button
                  type="button"
                  className="menu-item"
                  onClick={runAndCloseMore(() => props.onMarkRead(uid, !message.isRead))}
                >
                  <Glyph name="envelope-open" className="menu-item__icon" />
                  <span className="menu-item__label">
                    {message.isRead ? translate("Mark as unread") : translate("Mark as read")}
                  </span>
                </button>
                <button type="button" className="menu-item" onClick={runAndCloseMore(props.onBlock)}>
                  <Glyph name="no-symbol" className="menu-item__icon" />
                  <span className="menu-item__label">{translate("Block sender")}</span>
                </button>
                <button type="button" className="menu-item" onClick={runAndCloseMore(props.onPrint)}>
                  <Glyph name="printer" className="menu-item__icon" />
                  <span className="menu-item__label">{translate("Print email")}</span>
                </button>
              </div>
            </>
          )}
        </div>
      </div>
      <div className="reading-toolbar__nav">
        {props.selectedIndex >= 0 && (
          <span className="reading-toolbar__index">
            {translate("{n} of {m}", { n: props.selectedIndex + 1, m: props.total })}
          </span>
        )}
        <ToolbarButton label={translate("Previous")} onClick={() => props.onNavigate("prev")}>
          {icon("chevron-left")}
        </ToolbarButton>
        <ToolbarButton label={translate("Next")} onClick={() => props.onNavigate("next")}>
          {icon("chevron-right")}
        </ToolbarButton>
      </div>
    </div>
  );
}
