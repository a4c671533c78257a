// What the settings pages ask of the service client. The view hands it to each page: the real
// client in the program, a fake in tests.
import { api, type Api } from "../service";

export type SettingsApi = Pick<
  Api,
  | "activeAccountId"
  | "clearCache"
  | "createContact"
  | "createFilter"
  | "createLabel"
  | "createSignature"
  | "createTemplate"
  | "deleteContact"
  | "deleteFilter"
  | "deleteLabel"
  | "deleteSignature"
  | "deleteTemplate"
  | "disableTwoFactor"
  | "enableTwoFactor"
  | "getAutoReply"
  | "getBlockedSenders"
  | "getContacts"
  | "getFilters"
  | "getLabels"
  | "getPreferences"
  | "getQuota"
  | "getSignatures"
  | "getTemplates"
  | "getTwoFactorStatus"
  | "peekSignatureDefaults"
  | "peekSignatures"
  | "refreshSignatures"
  | "regenerateRecoveryCodes"
  | "setupTwoFactor"
  | "unblockSender"
  | "updateAutoReply"
  | "updateFilter"
  | "updatePreferences"
  | "updateProfile"
  | "updateSignature"
  | "updateTemplate"
>;

/** The service client, as the program's settings view hands it to the pages. */
export const serviceSettingsApi: SettingsApi = api;

/** A failure the page shows its own text for still goes to the developer console. */
export function logFailure(what: string, failure: unknown): void {
  console.error(what, failure);
}
