// The service layer: the mail service client `api`, accounts and tokens, the mailbox cache, and the
// request core under them. Other floors import from here.
export * from "./api";
export * from "./accounts";
export * from "./cache";
export * from "./request";
export { registerDesktopHooks } from "./desktop-hooks";
export type { DesktopIntegration } from "./desktop-hooks";
