// The service's records as this client reads them. Members beyond those named are kept as received.

export interface MailAddress {
  name?: string;
  address?: string;
  display?: string;
  displayShort?: string;
}

export interface Folder {
  name: string;
  displayName?: string;
  role?: string | null;
  messageCount?: number | null;
  unreadCount?: number;
  children?: Folder[];
  [member: string]: unknown;
}

export interface MessageSummary {
  uid: number | string;
  uuid?: string;
  folder?: string;
  subject?: string;
  from?: MailAddress | null;
  to?: MailAddress[];
  date?: string;
  isRead?: boolean;
  isFlagged?: boolean;
  hasAttachments?: boolean;
  contentPreview?: string;
  isDraft?: boolean;
  id?: number | string;
  toRecipients?: string;
  [member: string]: unknown;
}

export interface MessageListPage {
  messages: MessageSummary[];
  totalPages: number;
  total: number;
  unreadCount: number;
}

/** A page as the service sends it; the counts may be missing. */
export interface MessageListAnswer {
  messages?: MessageSummary[];
  totalPages?: number;
  total?: number;
  unreadCount?: number;
  [member: string]: unknown;
}

export interface Attachment {
  partId: string;
  filename: string;
  size: number;
  isImage: boolean;
  url?: string;
}

/** What the service tells of a message's delivery. */
export interface MessageDeliveryDetails {
  replyTo?: MailAddress[];
  reply?: string;
  mailedBy?: string;
  signedBy?: string;
  security?: { method?: string; encrypted?: boolean };
}

export interface MessageDetail extends MessageSummary {
  error?: unknown;
  htmlBody?: string;
  plainBody?: string;
  cc?: MailAddress[];
  replyTo?: MailAddress[];
  messageId?: string;
  attachments?: Attachment[];
  details?: MessageDeliveryDetails;
}

export interface Label {
  id: number | string;
  name: string;
  color?: string;
  [member: string]: unknown;
}

export interface Signature {
  id: number | string;
  name?: string;
  body?: string;
  isDefault?: boolean;
  [member: string]: unknown;
}

export interface Quota {
  usedBytes?: number;
  limitBytes?: number | null;
  remainingBytes?: number | null;
  usedPercent?: number;
  [member: string]: unknown;
}

/** The user's preferences kept on the service. */
export interface Preferences {
  theme?: string;
  timezone?: string;
  notificationsEnabled?: boolean;
  readReceipts?: boolean;
  autoAdvance?: boolean;
  confirmBeforeDelete?: boolean;
  showSnippets?: boolean;
  pageSize?: number;
  warnExternalEmail?: boolean;
  defaultInternalSignatureId?: number | string | null;
  defaultExternalSignatureId?: number | string | null;
  [member: string]: unknown;
}

export interface UserProfile {
  email: string;
  name: string;
  signature: string;
  photo: string;
  recoveryEmail: string;
  theme?: string;
  timezone?: string;
  notificationsEnabled?: boolean;
  readReceipts?: boolean;
  autoAdvance?: boolean;
  confirmBeforeDelete?: boolean;
  showSnippets?: boolean;
  warnExternalEmail?: boolean;
  defaultInternalSignatureId?: number;
  defaultExternalSignatureId?: number;
  pageSize?: number;
  roles?: unknown[];
  isAdmin?: boolean;
  isSuperadmin?: boolean;
  adminPortalAvailable?: boolean;
  impersonator: unknown;
}
