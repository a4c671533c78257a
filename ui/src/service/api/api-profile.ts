// The account methods of `api`: the user and profile, preferences, quota and the service's cache.
import { getActiveAccountId } from "../accounts/accounts";
import { getJson, sendJson } from "../request/request-core";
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
import {
  PreferencesSchema,
  QuotaAnswerSchema,
  UserProfileSchema,
  type Preferences,
  type QuotaAnswer,
  type UserProfile,
} from "../records";
import { bumpSignatureGeneration } from "../cache/signature-generation";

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

export interface ProfileUpdate {
  name?: string;
  signature?: string;
  photo?: string;
  recoveryEmail?: string;
}

export const profileEndpoints = {
  async getUser(): Promise<UserProfile | null> {
    const account = getActiveAccountId();
    const user = await getJson("/user", UserProfileSchema);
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
    const preferences = await getJson("/preferences", PreferencesSchema);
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
      for (const [member, id] of Object.entries(defaultIdMembers) as [
        keyof typeof defaultIdMembers,
        keyof SignatureDefaultIds,
      ][]) {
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

  async getQuota(): Promise<QuotaAnswer | null> {
    const account = getActiveAccountId();
    const answer = await getJson("/quota", QuotaAnswerSchema);
    cacheQuota(answer?.quota ?? null, account);
    return answer;
  },

  async clearCache(): Promise<unknown> {
    const answer = await sendJson("POST", "/cache/clear");
    dropAccountCache();
    return answer;
  },
};
