// The part of the service client the composer uses, so its operations can be driven by a fake.
import type { Api } from "../../service";

export type { Template } from "../../service";

/** What the composer asks of the service client. */
export type ComposerApi = Pick<
  Api,
  | "saveDraft"
  | "deleteDraft"
  | "sendMessage"
  | "wasSent"
  | "activeAccountId"
  | "getTemplates"
  | "useTemplate"
  | "getSignatures"
  | "refreshSignatures"
  | "peekSignatures"
  | "peekComposeSignature"
  | "getRecipientSuggestions"
>;

/** What the composer's operations write to the developer console. */
export interface ComposerLog {
  error(message: string, failure?: unknown): void;
}
