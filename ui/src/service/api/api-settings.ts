// The account and settings methods of `api`: user, preferences, quota, the service's cache,
// two-factor verification, labels, contacts, templates, rules, auto-reply and blocked senders.
import { getActiveAccountId } from "../accounts/accounts";
import { encoded, getJson, sendJson } from "../request/request-core";
import { cacheLabels, removeCachedLabel, upsertCachedLabel } from "../cache/cache-mail";
import { isPlainObject } from "../cache/cache-record";
import {
  cachePreferences,
  cacheProfileSignature,
  cacheQuota,
  cacheSignatureDefaults,
  cacheUser,
  getCachedUser,
  type SignatureDefaultIds,
} from "../cache/cache-profile";
import { cacheRecordFor, dropAccountCache } from "../cache/cache-store";
import type { Label, Preferences, Quota, UserProfile } from "../cache/mail-types";
import { bumpSignatureGeneration } from "../cache/signature-generation";

type Id = number | string;
type JsonObject = Record<string, unknown>;

const defaultIdMembers = {
  defaultInternalSignatureId: "internalId",
  defaultExternalSignatureId: "externalId",
} as const;

/** The default signature ids a user or preferences record names, null where it names none. */
export const signatureDefaultsOf = (source: JsonObject): SignatureDefaultIds => ({
  internalId: source.defaultInternalSignatureId ?? null,
  externalId: source.defaultExternalSignatureId ?? null,
});

/** Caches a user record as `/user` sends it, for the given account. */
export function cacheUserAnswer(user: unknown, account: string | null): void {
  if (!isPlainObject(user)) return;
  cacheUser(user, account);
  if (typeof user.signature === "string") cacheProfileSignature(user.signature, account);
  cacheSignatureDefaults(signatureDefaultsOf(user), account);
}

function prefixedQuery(path: string, text: string): string {
  return text ? `${path}?q=${encoded(text)}` : path;
}

export interface ProfileUpdate {
  name?: string;
  signature?: string;
  photo?: string;
  recoveryEmail?: string;
}

export const settingsEndpoints = {
  async getUser(): Promise<UserProfile | null> {
    const account = getActiveAccountId();
    const user = await getJson<UserProfile>("/user");
    if (user) cacheUserAnswer(user, account);
    return user;
  },

  async updateProfile(fields: ProfileUpdate): Promise<unknown> {
    const answer = await sendJson("POST", "/user/profile", fields);
    if (isPlainObject(fields)) cacheUser({ ...getCachedUser(), ...fields });
    if (typeof fields?.signature === "string") {
      cacheProfileSignature(fields.signature);
      bumpSignatureGeneration();
    }
    return answer;
  },

  async getPreferences(): Promise<Preferences | null> {
    const account = getActiveAccountId();
    const preferences = await getJson<Preferences>("/preferences");
    if (isPlainObject(preferences)) {
      cachePreferences(preferences, account);
      cacheSignatureDefaults(signatureDefaultsOf(preferences), account);
    }
    return preferences;
  },

  async updatePreferences(changes: Preferences): Promise<unknown> {
    const answer = await sendJson("POST", "/preferences", changes);
    if (isPlainObject(changes)) {
      cachePreferences({ ...(cacheRecordFor()?.preferences ?? {}), ...changes });
      const ids: SignatureDefaultIds = {};
      for (const [member, id] of Object.entries(defaultIdMembers) as [keyof typeof defaultIdMembers, keyof SignatureDefaultIds][]) {
        if (!(member in changes)) continue;
        ids[id] = isPlainObject(answer) && answer[member] !== undefined ? answer[member] : (changes[member] ?? null);
      }
      if (Object.keys(ids).length > 0) {
        cacheSignatureDefaults(ids);
        bumpSignatureGeneration();
      }
    }
    return answer;
  },

  async getQuota(): Promise<{ quota?: Quota | null } | null> {
    const account = getActiveAccountId();
    const answer = await getJson<{ quota?: Quota | null }>("/quota");
    cacheQuota(answer?.quota ?? null, account);
    return answer;
  },

  async clearCache(): Promise<unknown> {
    const answer = await sendJson("POST", "/cache/clear");
    dropAccountCache();
    return answer;
  },

  getTwoFactorStatus: () =>
    getJson<{ enabled: boolean; enabledAt: string | null; recoveryCodesRemaining: number }>("/two-factor"),
  setupTwoFactor: () => sendJson<{ secret: string; otpauthUri: string; enrollmentToken: string }>("POST", "/two-factor/setup"),
  enableTwoFactor: ({ enrollmentToken, code, password }: { enrollmentToken: string; code: string; password: string }) =>
    sendJson<{ recoveryCodes: string[] }>("POST", "/two-factor/enable", { enrollmentToken, code, password }),
  disableTwoFactor: (code: string) => sendJson("POST", "/two-factor/disable", { code }),
  regenerateRecoveryCodes: (code: string) =>
    sendJson<{ recoveryCodes: string[] }>("POST", "/two-factor/recovery-codes", { code }),

  async getLabels(): Promise<Label[] | null> {
    const account = getActiveAccountId();
    const labels = await getJson<Label[]>("/labels");
    if (Array.isArray(labels)) cacheLabels(labels, account);
    return labels;
  },

  async createLabel({ name, color }: { name: string; color?: string }): Promise<Label | null> {
    const label = await sendJson<Label>("POST", "/labels", { name, color });
    if (label && label.id !== undefined && label.id !== null) upsertCachedLabel(label);
    return label;
  },

  async deleteLabel(id: Id): Promise<unknown> {
    const answer = await sendJson("DELETE", `/labels/${id}`);
    removeCachedLabel(id);
    return answer;
  },

  getContacts: (text = "") => getJson<unknown>(prefixedQuery("/contacts", text)),
  createContact: ({ email, name }: { email: string; name?: string }) => sendJson("POST", "/contacts", { email, name }),
  deleteContact: (id: Id) => sendJson("DELETE", `/contacts/${id}`),
  getRecipientSuggestions: (text = "") =>
    getJson<{ name: string; email: string; source: string }[]>(prefixedQuery("/recipient-suggestions", text)),

  getTemplates: () => getJson<unknown[]>("/templates"),
  createTemplate: ({ name, subject, body, category }: { name: string; subject?: string; body?: string; category?: string }) =>
    sendJson("POST", "/templates", { name, subject, body, category }),
  updateTemplate: (id: Id, template: JsonObject) => sendJson("PUT", `/templates/${id}`, template),
  deleteTemplate: (id: Id) => sendJson("DELETE", `/templates/${id}`),
  useTemplate: (id: Id) => sendJson("POST", `/templates/${id}/use`),

  getFilters: () => getJson<unknown[]>("/filters"),
  createFilter: (filter: JsonObject) => sendJson("POST", "/filters", filter),
  updateFilter: (id: Id, filter: JsonObject) => sendJson("PUT", `/filters/${id}`, filter),
  deleteFilter: (id: Id) => sendJson("DELETE", `/filters/${id}`),

  getAutoReply: () => getJson<JsonObject>("/auto-reply"),
  updateAutoReply: (settings: JsonObject) => sendJson("POST", "/auto-reply", settings),

  blockSender: (email: string, reason = "") => sendJson("POST", "/action/block-sender", { email, reason }),
  unblockSender: (email: string) => sendJson("POST", "/action/unblock-sender", { email }),
  getBlockedSenders: () => getJson<unknown[]>("/blocked-senders"),
};
