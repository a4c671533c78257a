// The panes the mail view lays out beside its list, and the properties it gives each. The entry
// hands them in (see `Mailbox`), so the mail view never imports the subsystems that draw them.
import type { ComponentType } from "react";
import type { Folder, Label, MessageSummary } from "../../service";
import type { ComposeMode, MailUser, ReaderMessage, SettingsLeaveCheck, SettingsTab, Uid } from "../model/types";

export interface ReadingPaneProps {
  message: ReaderMessage | null;
  loading: boolean;
  folder: string;
  user: MailUser | null;
  folders?: Folder[];
  labels?: Label[];
  total: number;
  selectedIndex: number;
  threadMessages: MessageSummary[];
  onDelete: (uid: Uid) => void;
  onMarkSpam: (uid: Uid) => void;
  onNotSpam?: (uid: Uid) => void;
  onMove: (uid: Uid, target: string) => void;
  onMarkRead: (uid: Uid, read: boolean) => void;
  /** Blocks the sender on the service; the pane keeps its confirmation busy until it settles. */
  onBlockSender: (address: string) => Promise<void>;
  onToggleStar: (uid: Uid) => void;
  onReply: () => void;
  onReplyAll: () => void;
  onForward: () => void;
  onLabelsChanged?: () => void;
  onNavigate: (direction: "prev" | "next") => void;
}

export interface ComposerProps {
  mode: ComposeMode;
  prefill: object;
  folder: string;
  user: MailUser | null;
  onDone: (result?: { removedDraftId?: number | string }) => void;
  onDiscard: () => void;
  /** A send answered after its composer closed: the lists it changed are refreshed, nothing is closed. */
  onLateSend?: (result?: { removedDraftId?: number | string }) => void;
}

/** An offer to reopen a message kept aside when its composer went; `onRestore` opens it as a draft. */
export interface ComposeRestoreProps {
  user: MailUser | null;
  onRestore: (draft: object) => void;
}

export interface SettingsPaneProps {
  user: MailUser | null;
  /** The sidebar's tree, default folders merged in; only the rules page reads it. Default: none. */
  folders?: Folder[];
  /** A tab that names no page shows the profile. Default: "profile". */
  activeTab?: SettingsTab;
  onTabChange: (tab: SettingsTab) => void;
  onClose: () => void;
  onSave: (user: MailUser) => void;
  /**
   * The pane hands the mail view the check that every way out of the shown page asks first (it
   * may ask the user), and null when no page needs one or the pane goes.
   */
  provideLeaveCheck?: (mayLeave: SettingsLeaveCheck | null) => void;
}

export interface HelpCenterProps {
  user: MailUser | null;
  onClose: () => void;
  onCompose: () => void;
  onOpenSettings: (tab?: SettingsTab) => void;
  onOpenAbout: () => void;
}

export interface MailboxPanes {
  ReadingPane: ComponentType<ReadingPaneProps>;
  Composer: ComponentType<ComposerProps>;
  SettingsPane: ComponentType<SettingsPaneProps>;
  HelpCenter: ComponentType<HelpCenterProps>;
  ComposeRestore?: ComponentType<ComposeRestoreProps>;
}
