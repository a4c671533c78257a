// The stand-in's in-memory records. Answer shapes (what the client reads) are built from these
// in views.ts; nothing here is sent as it is.

export interface MailAddress {
  name: string;
  address: string;
}

export interface FolderDef {
  /** Full IMAP-style name; "/" separates the levels of nested folders. */
  name: string;
  displayName: string;
  role: string | null;
}

/** How an attachment's bytes are made when it is downloaded (built lazily, so start-up stays fast). */
export type FileRecipe =
  | { kind: "png"; seed: number; width: number; height: number }
  | { kind: "pdf"; title: string; lines: string[]; padToBytes?: number }
  | { kind: "text"; text: string }
  /** Bytes received from a client (sent attachments). */
  | { kind: "bytes"; data: Buffer };

export interface AttachmentDef {
  partId: string;
  filename: string;
  contentType: string;
  size: number;
  recipe: FileRecipe;
}

export interface DraftFields {
  id: number;
  toText: string;
  ccText: string;
  bccText: string;
}

export interface StoredMessage {
  uid: number;
  uuid: string;
  folder: string;
  subject: string;
  from: MailAddress;
  to: MailAddress[];
  cc: MailAddress[];
  replyTo: MailAddress[];
  date: string;
  isRead: boolean;
  isFlagged: boolean;
  htmlBody: string;
  plainBody: string;
  messageId: string;
  threadId: string;
  attachments: AttachmentDef[];
  mailedBy: string;
  signedBy: string;
  encrypted: boolean;
  /** Bytes of the raw message beyond its bodies and attachments (headers, inline parts). */
  extraBytes: number;
  draft?: DraftFields;
  /** Test hook: the HTML is served as stored even with safe=1 (a sanitizer that missed something). */
  bypassSanitizer?: boolean;
  /** Test hook: the message cannot be found by uuid before this time (ms since the epoch). */
  uuidVisibleAt?: number;
}

export interface Label {
  id: number;
  name: string;
  color: string;
}

export interface MessageLabelLink {
  id: number;
  labelId: number;
  /** Labels follow the message through moves, so they are keyed by uuid, not by folder and uid. */
  uuid: string;
}

export interface Signature {
  id: number;
  name: string;
  body: string;
  isDefault: boolean;
}

export interface Template {
  id: number;
  name: string;
  subject: string;
  body: string;
  category: string;
  usageCount: number;
}

export interface Filter {
  id: number;
  name: string;
  matchField: string;
  matchType: string;
  matchValue: string;
  action: string;
  actionValue: string;
  enabled: boolean;
}

export interface Contact {
  id: number;
  email: string;
  name: string;
}

export interface BlockedSender {
  id: number;
  email: string;
  reason: string;
  createdAt: string;
}

export interface AutoReply {
  enabled: boolean;
  subject: string;
  body: string;
  startDate: string;
  endDate: string;
  contactsOnly: boolean;
  /** Members a client does not know are kept and sent back as they came. */
  [member: string]: unknown;
}

export interface Preferences {
  theme: string;
  timezone: string;
  notificationsEnabled: boolean;
  readReceipts: boolean;
  autoAdvance: boolean;
  confirmBeforeDelete: boolean;
  showSnippets: boolean;
  pageSize: number;
  warnExternalEmail: boolean;
  defaultInternalSignatureId: number | null;
  defaultExternalSignatureId: number | null;
}

export interface Profile {
  name: string;
  signature: string;
  photo: string;
  recoveryEmail: string;
  roles: string[];
  isAdmin: boolean;
  isSuperadmin: boolean;
  adminPortalAvailable: boolean;
  impersonator: string | null;
}

export interface TwoFactorState {
  enabled: boolean;
  secret: string;
  enabledAt: string | null;
  recoveryCodes: string[];
  enrollment: { token: string; secret: string; expiresAt: number } | null;
}

export interface Account {
  accountId: string;
  email: string;
  displayName: string;
}

export interface QuotaSettings {
  /** null: the mailbox has no limit. */
  limitBytes: number | null;
  /** Storage the mailbox uses besides the messages the stand-in holds (older mail, other data). */
  baselineBytes: number;
}

export type IdKind = "draft" | "label" | "messageLabel" | "signature" | "template" | "filter" | "contact" | "blocked";
