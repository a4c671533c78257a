// The shape of one account's cached mailbox, and how a stored record is read back: each member that
// fails its check takes its default, the rest of the record is kept.
import type {
  Folder,
  Label,
  MessageDetail,
  MessageListPage,
  Preferences,
  Quota,
  Signature,
  UserProfile,
} from "../records";

export interface CachedBody {
  /** Milliseconds since the epoch when stored. */
  savedAt: number;
  message: MessageDetail;
}

export interface MailCacheRecord {
  user: UserProfile | null;
  folders: Folder[];
  labels: Label[];
  signatures: Signature[];
  profileSignature: string;
  defaultInternalId: number | null;
  defaultExternalId: number | null;
  preferences: Preferences | null;
  quota: Quota | null;
  /** First pages under `listKey`, in the order their keys were added. */
  lists: Record<string, MessageListPage>;
  /** Message bodies under `bodyKey`. */
  bodies: Record<string, CachedBody>;
  updatedAt: number;
}

export const maxCachedBodies = 40;
export const maxCachedLists = 48;
/** Characters of one record's JSON text. */
export const maxCacheChars = 2_500_000;

export const listKey = (folder: string, filter = ""): string => `${folder}\u0000${filter || "all"}`;

export const bodyKey = (folder: string, uid: number | string): string => `${folder}\u0000${String(uid)}`;

export const labelFolderName = (labelId: number | string): string => `__label_${String(labelId)}`;

export function emptyCacheRecord(): MailCacheRecord {
  return {
    user: null,
    folders: [],
    labels: [],
    signatures: [],
    profileSignature: "",
    defaultInternalId: null,
    defaultExternalId: null,
    preferences: null,
    quota: null,
    lists: {},
    bodies: {},
    updatedAt: 0,
  };
}

export const isPlainObject = (value: unknown): value is Record<string, unknown> =>
  typeof value === "object" && value !== null && !Array.isArray(value);

/** A finite number above 0, else null. */
export function signatureIdOrNull(value: unknown): number | null {
  const number = typeof value === "number" ? value : typeof value === "string" && value.trim() ? Number(value) : NaN;
  return Number.isFinite(number) && number > 0 ? number : null;
}

const textOr = (value: unknown, fallback = ""): string => (typeof value === "string" ? value : fallback);

function copyTyped(target: Record<string, unknown>, source: Record<string, unknown>, names: string[], type: string) {
  for (const name of names) {
    if (typeof source[name] === type) target[name] = source[name];
  }
}

/** The cached form of a user record; null when the value is not an object. */
export function normalizeUser(value: unknown): UserProfile | null {
  if (!isPlainObject(value)) return null;
  // Each optional member is kept only with the type the record gives it.
  const optional: Record<string, unknown> = {};
  copyTyped(optional, value, ["theme", "timezone"], "string");
  copyTyped(
    optional,
    value,
    ["notificationsEnabled", "readReceipts", "autoAdvance", "confirmBeforeDelete", "showSnippets", "warnExternalEmail"],
    "boolean",
  );
  for (const name of ["defaultInternalSignatureId", "defaultExternalSignatureId"]) {
    if (value[name] !== null && value[name] !== undefined) optional[name] = Number(value[name]);
  }
  copyTyped(optional, value, ["pageSize"], "number");
  if (Array.isArray(value.roles)) optional.roles = value.roles;
  copyTyped(optional, value, ["isAdmin", "isSuperadmin", "adminPortalAvailable"], "boolean");
  return {
    email: textOr(value.email),
    name: textOr(value.name),
    signature: textOr(value.signature),
    photo: textOr(value.photo),
    recoveryEmail: textOr(value.recoveryEmail),
    ...(optional as Partial<UserProfile>),
    impersonator: value.impersonator ?? null,
  };
}

/** A stored record's JSON text (or nothing) as a record; anything unreadable gives the empty record. */
export function readCacheRecord(text: string | null): MailCacheRecord {
  const record = emptyCacheRecord();
  if (!text) return record;
  let stored: unknown;
  try {
    stored = JSON.parse(text);
  } catch {
    return record;
  }
  if (!isPlainObject(stored)) return record;
  record.user = normalizeUser(stored.user);
  if (Array.isArray(stored.folders)) record.folders = stored.folders as MailCacheRecord["folders"];
  if (Array.isArray(stored.labels)) record.labels = stored.labels as MailCacheRecord["labels"];
  if (Array.isArray(stored.signatures)) record.signatures = stored.signatures as MailCacheRecord["signatures"];
  if (typeof stored.profileSignature === "string") record.profileSignature = stored.profileSignature;
  record.defaultInternalId =
    typeof stored.defaultInternalId === "number" ? signatureIdOrNull(stored.defaultInternalId) : null;
  record.defaultExternalId =
    typeof stored.defaultExternalId === "number" ? signatureIdOrNull(stored.defaultExternalId) : null;
  if (isPlainObject(stored.preferences)) record.preferences = stored.preferences;
  if ("quota" in stored && stored.quota !== undefined) record.quota = stored.quota as MailCacheRecord["quota"];
  if (isPlainObject(stored.lists)) record.lists = stored.lists as MailCacheRecord["lists"];
  if (isPlainObject(stored.bodies)) record.bodies = stored.bodies as MailCacheRecord["bodies"];
  if (typeof stored.updatedAt === "number") record.updatedAt = stored.updatedAt;
  return record;
}
