// The request core: the road to the mail service, its failures and their texts, the read cancellation.
export { errorText, localizeError } from "./error-text";
export { isCancelledError, ServiceRefusalError } from "./request-errors";
