// The mail service client `api`: its endpoints, and the send.
export { api } from "./api";
export type { Api } from "./api";
export type { AccountsView, AccountRemovalResult } from "./api-accounts";
export type { HydratedCache } from "./api-cache";
export type { DraftPayload, MessageLabelRequest, SearchResult } from "./api-mail";
export type { ProfileUpdate } from "./api-settings";
export type { SignatureDefaults } from "./api-signatures";
export { formHasFile, formToObject } from "./form-data";
export { sendErrorText, sendMessage } from "./send-message";
