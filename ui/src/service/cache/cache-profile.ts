// The account parts of the cached mailbox: the user, preferences, quota and signatures.
import { isPlainObject, normalizeUser, signatureIdOrNull } from "./cache-record";
import { cacheRecordFor, updateCache } from "./cache-store";
import type { Preferences, Quota, Signature, UserProfile } from "../records";
import { bumpSignatureGeneration } from "./signature-generation";

/** The user's preference members that are also kept on the cached user. */
const preferenceMembersOfUser = [
  "theme",
  "timezone",
  "notificationsEnabled",
  "readReceipts",
  "autoAdvance",
  "confirmBeforeDelete",
  "showSnippets",
  "pageSize",
  "warnExternalEmail",
  "defaultInternalSignatureId",
  "defaultExternalSignatureId",
] as const;

export function cacheUser(user: unknown, accountKey?: string | null): void {
  const profile = normalizeUser(user);
  if (!profile) return;
  updateCache((record) => {
    record.user = { ...record.user, ...profile };
    record.profileSignature = profile.signature ?? "";
  }, accountKey);
}

export const getCachedUser = (accountKey?: string | null): UserProfile | null =>
  cacheRecordFor(accountKey)?.user ?? null;

export function cacheProfileSignature(signature: unknown, accountKey?: string | null): void {
  if (typeof signature !== "string") return;
  updateCache((record) => {
    record.profileSignature = signature;
    if (record.user) record.user = { ...record.user, signature };
  }, accountKey);
}

export interface SignatureDefaultIds {
  internalId?: unknown;
  externalId?: unknown;
}

/** Stores each id that is given (null included) as a number above 0 or null; others stay. */
export function cacheSignatureDefaults(ids: SignatureDefaultIds, accountKey?: string | null): void {
  updateCache((record) => {
    if ("internalId" in ids) record.defaultInternalId = signatureIdOrNull(ids.internalId);
    if ("externalId" in ids) record.defaultExternalId = signatureIdOrNull(ids.externalId);
  }, accountKey);
}

export function cachePreferences(preferences: unknown, accountKey?: string | null): void {
  if (!isPlainObject(preferences)) return;
  updateCache((record) => {
    record.preferences = preferences as Preferences;
    if (!record.user) return;
    const changed: Record<string, unknown> = {};
    for (const member of preferenceMembersOfUser) {
      if (member in preferences) changed[member] = preferences[member];
    }
    record.user = { ...record.user, ...(changed as Partial<UserProfile>) };
  }, accountKey);
}

export function cacheQuota(quota: Quota | null | undefined, accountKey?: string | null): void {
  updateCache((record) => {
    record.quota = quota ?? null;
  }, accountKey);
}

export function cacheSignatures(signatures: unknown, accountKey?: string | null): void {
  if (!Array.isArray(signatures)) return;
  updateCache((record) => {
    record.signatures = signatures as Signature[];
  }, accountKey);
}

export const getCachedSignatures = (): Signature[] => cacheRecordFor()?.signatures ?? [];

const hasId = (signature: Signature | null | undefined): signature is Signature =>
  signature?.id !== undefined && signature.id !== null && signature.id !== "";

export function upsertCachedSignature(signature: Signature): void {
  if (!hasId(signature)) return;
  updateCache((record) => {
    let signatures = record.signatures;
    if (signature.isDefault) signatures = signatures.map((cached) => ({ ...cached, isDefault: false }));
    const index = signatures.findIndex((cached) => String(cached.id) === String(signature.id));
    record.signatures =
      index < 0
        ? [...signatures, signature]
        : signatures.map((cached, at) => (at === index ? { ...cached, ...signature } : cached));
  });
  bumpSignatureGeneration();
}

export function removeCachedSignature(signatureId: number | string): void {
  updateCache((record) => {
    record.signatures = record.signatures.filter((signature) => String(signature.id) !== String(signatureId));
  });
  bumpSignatureGeneration();
}
