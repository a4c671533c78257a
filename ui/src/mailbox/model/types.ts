// The mail view's state and the records its operations pass around.
import type {
  AccountSummary,
  Folder,
  Label,
  MessageDetail,
  MessageListPage,
  MessageSummary,
  Quota,
  UserProfile,
} from "../../service";

export type Uid = number | string;
export type MailboxView = "mail" | "settings" | "help";
export type ListFilter = "all" | "unread";
export type ComposeMode = "new" | "reply" | "reply_all" | "forward" | "draft";
export type SettingsTab =
  | "profile"
  | "security"
  | "signatures"
  | "templates"
  | "labels"
  | "rules"
  | "blocked"
  | "contacts"
  | "autoreply"
  | "advanced";
export type ConfirmKind = "delete" | "spam" | "unjunk" | "bulk-spam" | "bulk-trash" | "bulk-delete";

export interface RouteState {
  folder: string;
  uuid: string;
  compose: boolean;
  view: MailboxView;
  settingsTab: SettingsTab;
}

export interface ComposerSlot {
  mode: ComposeMode;
  prefill: object;
}

/** What the reading pane shows when a message could not be fetched. */
export interface ErrorMarker {
  error: true;
}

export type ReaderMessage = MessageDetail | ErrorMarker;

/** A confirmation being asked; `count` is the number of checked rows when it was asked. */
export interface PendingConfirm {
  kind: ConfirmKind;
  uid?: Uid;
  /** The folder of the message asked about, fixed when the question is asked. */
  folder?: string;
  count: number;
}

/** The signed-in user as the view knows it: the service's profile, or what the account list holds. */
export type MailUser = Partial<UserProfile>;

export interface MailboxState {
  folders: Folder[];
  labels: Label[];
  currentFolder: string;
  messages: MessageSummary[];
  page: number;
  totalPages: number;
  total: number;
  unreadCount: number;
  selectedUid: Uid | null;
  /** The folder of the open message: uids repeat across folders, so the uid alone names no message. */
  selectedFolder: string | null;
  currentMessage: ReaderMessage | null;
  messageLoading: boolean;
  listLoading: boolean;
  user: MailUser | null;
  accounts: AccountSummary[];
  searchQuery: string;
  composer: ComposerSlot | null;
  view: MailboxView;
  settingsTab: SettingsTab;
  activeFilter: ListFilter;
  /** Checked rows by row key (folder, NUL, uid): uids of different folders never collide. */
  selectedUids: ReadonlySet<string>;
  threadMessages: MessageSummary[];
  refreshing: boolean;
  pendingUuid: string;
  quota: Quota | null;
  cleanupOpen: boolean;
  reloadNonce: number;
  pendingConfirm: PendingConfirm | null;
  confirmBusy: boolean;
}

export interface UnreadHold {
  max: number;
  until: number;
}

export interface Generations {
  list: number;
  open: number;
  count: number;
  account: number;
}

/** Whether the settings page shown may be left now; false: the user chose to stay. */
export type SettingsLeaveCheck = () => boolean;

/** What the view keeps besides its state: nothing here re-renders. */
export interface MailboxRuntime {
  listCache: Map<string, MessageListPage>;
  gen: Generations;
  holds: Map<string, UnreadHold>;
  lastRefreshAt: number;
  openFolderHint: string;
  /** The search ticket: only the latest search's answer is applied. */
  searchTicket: number;
  /** The list ticket of a later page being loaded, or null: no next page is asked for meanwhile. */
  pagingTicket: number | null;
  /** The shown settings page's check, handed in by the settings pane while it is shown. */
  settingsLeaveCheck: SettingsLeaveCheck | null;
}
