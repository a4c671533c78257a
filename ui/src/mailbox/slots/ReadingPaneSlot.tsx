// The reading pane's place in the mail view, with the properties the pane takes. Until the reader
// lands it shows only the message's state: empty, loading, failed, or the subject and text.
import { translate } from "../../i18n";
import type { Folder, Label, MessageSummary } from "../../service";
import { isLoadedMessage } from "../model/rows";
import type { MailUser, ReaderMessage, Uid } from "../model/types";

export interface ReadingPaneProps {
  message: ReaderMessage | null;
  loading: boolean;
  folder: string;
  user: MailUser | null;
  folders: Folder[];
  labels: Label[];
  total: number;
  selectedIndex: number;
  threadMessages: MessageSummary[];
  onDelete: (uid: Uid) => void;
  onMarkSpam: (uid: Uid) => void;
  onNotSpam: (uid: Uid) => void;
  onMove: (uid: Uid, target: string) => void;
  onMarkRead: (uid: Uid, read: boolean) => void;
  onBlockSender: (address: string) => void;
  onToggleStar: (uid: Uid) => void;
  onReply: () => void;
  onReplyAll: () => void;
  onForward: () => void;
  onLabelsChanged: () => void;
  onNavigate: (direction: "prev" | "next") => void;
}

export function ReadingPaneSlot({ message, loading }: ReadingPaneProps) {
  if (loading) return <div className="reading-state" aria-busy="true" />;
  if (!message) {
    return (
      <div className="reading-state">
        <h2 className="reading-state__title">{translate("Select an email")}</h2>
      </div>
    );
  }
  if (!isLoadedMessage(message)) {
    return (
      <div className="reading-state">
        <h2 className="reading-state__title">{translate("Could not load email")}</h2>
      </div>
    );
  }
  return (
    <article className="reading-pane">
      <h1 className="reading-subject">{message.subject || "Untitled"}</h1>
      <p className="reading-body">{message.plainBody}</p>
    </article>
  );
}
