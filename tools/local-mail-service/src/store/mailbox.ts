import type { PasswordDigest } from "../auth/secrets.ts";
import type {
  Account,
  AutoReply,
  BlockedSender,
  Contact,
  Filter,
  FolderDef,
  IdKind,
  Label,
  MessageLabelLink,
  Preferences,
  Profile,
  QuotaSettings,
  Signature,
  StoredMessage,
  Template,
  TwoFactorState,
} from "./types.ts";

export const FAVORITES_FOLDER = "__favorites";
export const LABEL_FOLDER_PREFIX = "__label_";

export interface MailboxSeed {
  account: Account;
  password: PasswordDigest;
  twoFactor: TwoFactorState;
  profile: Profile;
  preferences: Preferences;
  folders: FolderDef[];
  quota: QuotaSettings;
  labels: Label[];
  signatures: Signature[];
  templates: Template[];
  filters: Filter[];
  contacts: Contact[];
  blocked: BlockedSender[];
  autoReply: AutoReply;
}

/** A mailbox as it is kept between runs: its settings, every message and the next uids and ids. */
export interface KeptMailbox extends MailboxSeed {
  messages: StoredMessage[];
  messageLabels: MessageLabelLink[];
  sendTimes: number[];
  nextUids: Array<[folder: string, uid: number]>;
  nextIds: Array<[kind: IdKind, id: number]>;
}

/** One account's mailbox: folders with IMAP-like per-folder uids, and the account's settings. */
export class Mailbox {
  readonly account: Account;
  readonly password: PasswordDigest;
  twoFactor: TwoFactorState;
  profile: Profile;
  preferences: Preferences;
  readonly folders: FolderDef[];
  quota: QuotaSettings;
  labels: Label[];
  messageLabels: MessageLabelLink[] = [];
  signatures: Signature[];
  templates: Template[];
  filters: Filter[];
  contacts: Contact[];
  blocked: BlockedSender[];
  autoReply: AutoReply;
  /** Times (ms) of recent sends, for the hourly sending limit. */
  sendTimes: number[] = [];

  private readonly byFolder = new Map<string, StoredMessage[]>();
  private readonly nextUidOf = new Map<string, number>();
  private readonly nextIdOf = new Map<IdKind, number>();

  constructor(seed: MailboxSeed) {
    this.account = seed.account;
    this.password = seed.password;
    this.twoFactor = seed.twoFactor;
    this.profile = seed.profile;
    this.preferences = seed.preferences;
    this.folders = seed.folders;
    this.quota = seed.quota;
    this.labels = seed.labels;
    this.signatures = seed.signatures;
    this.templates = seed.templates;
    this.filters = seed.filters;
    this.contacts = seed.contacts;
    this.blocked = seed.blocked;
    this.autoReply = seed.autoReply;
    for (const folder of this.folders) {
      this.byFolder.set(folder.name, []);
      this.nextUidOf.set(folder.name, 1);
    }
    const records: Array<[IdKind, Array<{ id: number }>]> = [
      ["label", this.labels],
      ["signature", this.signatures],
      ["template", this.templates],
      ["filter", this.filters],
      ["contact", this.contacts],
      ["blocked", this.blocked],
    ];
    for (const [kind, list] of records) {
      this.nextIdOf.set(kind, Math.max(0, ...list.map((r) => r.id)) + 1);
    }
  }

  static restore(kept: KeptMailbox): Mailbox {
    const mailbox = new Mailbox(kept);
    for (const message of kept.messages) mailbox.byFolder.get(message.folder)?.push(message);
    for (const [folder, uid] of kept.nextUids) mailbox.nextUidOf.set(folder, uid);
    for (const [kind, id] of kept.nextIds) mailbox.nextIdOf.set(kind, id);
    mailbox.messageLabels = kept.messageLabels;
    mailbox.sendTimes = kept.sendTimes;
    return mailbox;
  }

  kept(): KeptMailbox {
    return {
      account: this.account,
      password: this.password,
      twoFactor: this.twoFactor,
      profile: this.profile,
      preferences: this.preferences,
      folders: this.folders,
      quota: this.quota,
      labels: this.labels,
      signatures: this.signatures,
      templates: this.templates,
      filters: this.filters,
      contacts: this.contacts,
      blocked: this.blocked,
      autoReply: this.autoReply,
      messages: this.allMessages(),
      messageLabels: this.messageLabels,
      sendTimes: this.sendTimes,
      nextUids: [...this.nextUidOf],
      nextIds: [...this.nextIdOf],
    };
  }

  nextId(kind: IdKind): number {
    const id = this.nextIdOf.get(kind) ?? 1;
    this.nextIdOf.set(kind, id + 1);
    return id;
  }

  folder(name: string): FolderDef | undefined {
    return this.folders.find((f) => f.name === name);
  }

  folderByRole(role: string): FolderDef {
    const found = this.folders.find((f) => f.role === role);
    if (!found) throw new Error(`${this.account.email} has no folder with role ${role}`);
    return found;
  }

  isPseudoFolder(name: string): boolean {
    return name === FAVORITES_FOLDER || name.startsWith(LABEL_FOLDER_PREFIX);
  }

  /** The messages of a real folder, newest first. */
  messagesOf(folder: string): StoredMessage[] {
    return [...(this.byFolder.get(folder) ?? [])].sort(newestFirst);
  }

  /** Messages of a real folder or of a pseudo-folder (starred, or one label), newest first. */
  listing(folder: string): StoredMessage[] {
    if (folder === FAVORITES_FOLDER) {
      return this.allMessages()
        .filter((m) => m.isFlagged)
        .sort(newestFirst);
    }
    if (folder.startsWith(LABEL_FOLDER_PREFIX)) {
      const labelId = Number(folder.slice(LABEL_FOLDER_PREFIX.length));
      const uuids = new Set(this.messageLabels.filter((l) => l.labelId === labelId).map((l) => l.uuid));
      return this.allMessages()
        .filter((m) => uuids.has(m.uuid))
        .sort(newestFirst);
    }
    return this.messagesOf(folder);
  }

  allMessages(): StoredMessage[] {
    return [...this.byFolder.values()].flat();
  }

  find(folder: string, uid: number): StoredMessage | undefined {
    return this.byFolder.get(folder)?.find((m) => m.uid === uid);
  }

  findByUuid(uuid: string): StoredMessage | undefined {
    return this.allMessages().find((m) => m.uuid === uuid);
  }

  /** Adds a message to a folder under the folder's next uid, as an IMAP APPEND would. */
  append(folder: string, message: Omit<StoredMessage, "uid" | "folder">): StoredMessage {
    const list = this.byFolder.get(folder);
    if (!list) throw new Error(`no folder ${folder}`);
    const uid = this.nextUidOf.get(folder) ?? 1;
    this.nextUidOf.set(folder, uid + 1);
    const stored: StoredMessage = { ...message, uid, folder };
    list.push(stored);
    return stored;
  }

  /** Moves messages; they get new uids in the target folder. Returns the moved messages. */
  move(folder: string, uids: number[], target: string): StoredMessage[] {
    if (folder === target) return [];
    const moving = this.take(folder, uids);
    return moving.map(({ uid: _uid, folder: _folder, ...rest }) => this.append(target, rest));
  }

  /** Removes messages for good (with their labels). */
  remove(folder: string, uids: number[]): StoredMessage[] {
    const removed = this.take(folder, uids);
    const gone = new Set(removed.map((m) => m.uuid));
    this.messageLabels = this.messageLabels.filter((l) => !gone.has(l.uuid));
    return removed;
  }

  unreadCount(folder: string): number {
    return this.listing(folder).filter((m) => !m.isRead).length;
  }

  messageBytes(message: StoredMessage): number {
    return (
      Buffer.byteLength(message.htmlBody) +
      Buffer.byteLength(message.plainBody) +
      message.attachments.reduce((sum, a) => sum + a.size, 0) +
      message.extraBytes
    );
  }

  usedBytes(): number {
    return this.quota.baselineBytes + this.allMessages().reduce((sum, m) => sum + this.messageBytes(m), 0);
  }

  private take(folder: string, uids: number[]): StoredMessage[] {
    const list = this.byFolder.get(folder);
    if (!list) return [];
    const wanted = new Set(uids);
    const taken = list.filter((m) => wanted.has(m.uid));
    this.byFolder.set(
      folder,
      list.filter((m) => !wanted.has(m.uid)),
    );
    return taken;
  }
}

function newestFirst(a: StoredMessage, b: StoredMessage): number {
  return b.date.localeCompare(a.date) || b.uid - a.uid;
}
