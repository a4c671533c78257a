// The service's records as this client reads them, each a schema and the type it gives. An answer
// is checked against its record before any caller sees it (the request core's `answer` option):
// only the members callers read are named, optional ones stay optional, and members beyond them
// are kept as received, since the service adds fields of its own.
import * as v from "valibot";

/** An object with those members, and any others; a list is no record, whatever members it lacks. */
const record = <Entries extends v.ObjectEntries>(entries: Entries) =>
  v.pipe(
    v.custom<object>((value) => typeof value === "object" && value !== null && !Array.isArray(value)),
    v.looseObject(entries),
  );

const id = v.union([v.number(), v.string()]);
const optionalText = v.optional(v.string());
const optionalFlag = v.optional(v.boolean());
const optionalNumber = v.optional(v.number());

export const MailAddressSchema = record({
  name: optionalText,
  address: optionalText,
  display: optionalText,
  displayShort: optionalText,
});
export type MailAddress = v.InferOutput<typeof MailAddressSchema>;

// A folder holds folders: the one record whose type is written out, as a type cannot be inferred
// from a schema that refers to itself.
export interface Folder {
  name: string;
  displayName?: string;
  role?: string | null;
  messageCount?: number | null;
  unreadCount?: number;
  children?: Folder[];
  [member: string]: unknown;
}
export const FolderSchema: v.GenericSchema<unknown, Folder> = record({
  name: v.string(),
  displayName: optionalText,
  role: v.nullish(v.string()),
  messageCount: v.nullish(v.number()),
  unreadCount: optionalNumber,
  children: v.optional(v.array(v.lazy(() => FolderSchema))),
});

const messageSummaryEntries = {
  uid: id,
  uuid: optionalText,
  folder: optionalText,
  subject: optionalText,
  from: v.nullish(MailAddressSchema),
  to: v.optional(v.array(MailAddressSchema)),
  date: optionalText,
  isRead: optionalFlag,
  isFlagged: optionalFlag,
  hasAttachments: optionalFlag,
  contentPreview: optionalText,
  isDraft: optionalFlag,
  id: v.optional(id),
  toRecipients: optionalText,
};
export const MessageSummarySchema = record(messageSummaryEntries);
export type MessageSummary = v.InferOutput<typeof MessageSummarySchema>;

export interface MessageListPage {
  messages: MessageSummary[];
  totalPages: number;
  total: number;
  unreadCount: number;
}

/** A page as the service sends it; the counts may be missing. */
export const MessageListAnswerSchema = record({
  messages: v.optional(v.array(MessageSummarySchema)),
  totalPages: optionalNumber,
  total: optionalNumber,
  unreadCount: optionalNumber,
});
export type MessageListAnswer = v.InferOutput<typeof MessageListAnswerSchema>;

export const AttachmentSchema = record({
  partId: v.string(),
  filename: v.string(),
  size: v.number(),
  isImage: v.boolean(),
  url: optionalText,
});
export type Attachment = v.InferOutput<typeof AttachmentSchema>;

/** What the service tells of a message's delivery. */
export const MessageDeliveryDetailsSchema = record({
  replyTo: v.optional(v.array(MailAddressSchema)),
  reply: optionalText,
  mailedBy: optionalText,
  signedBy: optionalText,
  security: v.optional(record({ method: optionalText, encrypted: optionalFlag })),
});
export type MessageDeliveryDetails = v.InferOutput<typeof MessageDeliveryDetailsSchema>;

export const MessageDetailSchema = record({
  ...messageSummaryEntries,
  error: v.optional(v.unknown()),
  htmlBody: optionalText,
  plainBody: optionalText,
  cc: v.optional(v.array(MailAddressSchema)),
  replyTo: v.optional(v.array(MailAddressSchema)),
  messageId: optionalText,
  attachments: v.optional(v.array(AttachmentSchema)),
  details: v.optional(MessageDeliveryDetailsSchema),
});
export type MessageDetail = v.InferOutput<typeof MessageDetailSchema>;

/**
 * What a message read answers: the message, or the service's account of why it has none (its
 * `error`, which the reader shows). Typed as a message, since callers look at `error` first.
 */
export const MessageAnswerSchema = v.union([
  MessageDetailSchema,
  record({ error: v.pipe(v.string(), v.nonEmpty()) }),
]) as v.GenericSchema<unknown, MessageDetail>;

export const LabelSchema = record({ id, name: v.string(), color: optionalText });
export type Label = v.InferOutput<typeof LabelSchema>;

export const SignatureSchema = record({ id, name: optionalText, body: optionalText, isDefault: optionalFlag });
export type Signature = v.InferOutput<typeof SignatureSchema>;

/** A saved message template; the service counts its uses. */
export const TemplateSchema = record({
  id,
  name: v.string(),
  subject: optionalText,
  body: optionalText,
  category: optionalText,
  usageCount: optionalNumber,
});
export type Template = v.InferOutput<typeof TemplateSchema>;

const filterEntries = {
  id,
  name: v.string(),
  matchField: v.string(),
  matchType: v.string(),
  matchValue: v.string(),
  action: v.string(),
  actionValue: v.string(),
  enabled: v.boolean(),
};
/** An inbox rule: one condition on an arriving message and one action. */
export const FilterSchema = record(filterEntries);
export type Filter = v.InferOutput<typeof FilterSchema>;

/** A saved rule as a change answers it, with the service's warning when it has one. */
export const SavedFilterSchema = record({ ...filterEntries, warning: optionalText });

export const ContactSchema = record({ id, email: v.string(), name: optionalText });
export type Contact = v.InferOutput<typeof ContactSchema>;

/** The service answers the contact list as it is or inside `contacts`. */
export const ContactListAnswerSchema = v.union([v.array(ContactSchema), record({ contacts: v.array(ContactSchema) })]);
export type ContactListAnswer = v.InferOutput<typeof ContactListAnswerSchema>;

export const BlockedSenderSchema = record({ id, email: v.string(), createdAt: v.string() });
export type BlockedSender = v.InferOutput<typeof BlockedSenderSchema>;

/** The stored auto-reply; each member it lacks keeps the page's own start, and a date may be null. */
export const AutoReplySchema = record({
  enabled: optionalFlag,
  subject: optionalText,
  body: optionalText,
  startDate: v.nullish(v.string()),
  endDate: v.nullish(v.string()),
  contactsOnly: optionalFlag,
});
export type AutoReply = v.InferOutput<typeof AutoReplySchema>;

export const QuotaSchema = record({
  usedBytes: optionalNumber,
  limitBytes: v.nullish(v.number()),
  remainingBytes: v.nullish(v.number()),
  usedPercent: optionalNumber,
});
export type Quota = v.InferOutput<typeof QuotaSchema>;

const preferenceEntries = {
  theme: optionalText,
  timezone: optionalText,
  notificationsEnabled: optionalFlag,
  readReceipts: optionalFlag,
  autoAdvance: optionalFlag,
  confirmBeforeDelete: optionalFlag,
  showSnippets: optionalFlag,
  pageSize: optionalNumber,
  warnExternalEmail: optionalFlag,
};

/** The user's preferences kept on the service. */
export const PreferencesSchema = record({
  ...preferenceEntries,
  defaultInternalSignatureId: v.nullish(id),
  defaultExternalSignatureId: v.nullish(id),
});
export type Preferences = v.InferOutput<typeof PreferencesSchema>;

export const UserProfileSchema = record({
  email: v.string(),
  name: optionalText,
  signature: optionalText,
  photo: optionalText,
  recoveryEmail: optionalText,
  ...preferenceEntries,
  defaultInternalSignatureId: v.nullish(id),
  defaultExternalSignatureId: v.nullish(id),
  roles: v.optional(v.array(v.unknown())),
  isAdmin: optionalFlag,
  isSuperadmin: optionalFlag,
  adminPortalAvailable: optionalFlag,
  impersonator: v.optional(v.unknown()),
});
export type UserProfile = v.InferOutput<typeof UserProfileSchema>;

// The answers of single requests, named after what they carry.

export const SearchResultSchema = record({
  messages: v.optional(v.array(MessageSummarySchema)),
  total: optionalNumber,
});
export type SearchResult = v.InferOutput<typeof SearchResultSchema>;

export const LargeMessagesSchema = record({ messages: v.optional(v.array(v.unknown())) });

export const MessageLabelLinkSchema = record({ id, label: LabelSchema });

export const SavedDraftSchema = record({ id: v.nullish(id) });

export const QuotaAnswerSchema = record({ quota: v.nullish(QuotaSchema) });
export type QuotaAnswer = v.InferOutput<typeof QuotaAnswerSchema>;

export const RecipientSuggestionSchema = record({ email: v.string(), name: optionalText, source: optionalText });

export const TwoFactorStatusSchema = record({
  enabled: v.boolean(),
  enabledAt: v.nullish(v.string()),
  recoveryCodesRemaining: optionalNumber,
});

export const TwoFactorSetupSchema = record({ secret: v.string(), otpauthUri: v.string(), enrollmentToken: v.string() });

export const RecoveryCodesSchema = record({ recoveryCodes: v.optional(v.array(v.string())) });

/** What the watcher hands over from the service meets the same records as the interface's own reads. */
export const isFolderList = (value: unknown): value is Folder[] => v.is(v.array(FolderSchema), value);
export const isMessageList = (value: unknown): value is NonNullable<MessageListAnswer["messages"]> =>
  v.is(v.array(MessageSummarySchema), value);
export const isMessageDetail = (value: unknown): value is MessageDetail => v.is(MessageDetailSchema, value);
