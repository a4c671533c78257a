// The request core: the road to the mail service, its failures and their texts, the read cancellation.
export { errorText, localizeError } from "./error-text";
export type { LocalizeErrorOptions } from "./error-text";
export { abortPendingRequests } from "./read-cancellation";
export { apiBaseUrl, apiRequest } from "./request-core";
export type { ApiRequestOptions, HeaderMap } from "./request-core";
export { cancelledError, isCancelledError, sessionExpiredError } from "./request-errors";
