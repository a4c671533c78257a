// The part of the service client the composer uses, so its operations can be driven by a fake.
import type { Signature } from "../../service";
import type { DraftId, DraftRecord } from "./outgoing";
import type { RecipientSuggestion } from "./recipient-text";

export interface Template {
  id: number | string;
  name?: string;
  subject?: string;
  body?: string;
  category?: string;
  usageCount?: number;
  [member: string]: unknown;
}

export interface ComposerApi {
  saveDraft(draft: DraftRecord): Promise<{ id?: DraftId } | null | undefined>;
  deleteDraft(id: DraftId): Promise<unknown>;
  sendMessage(form: FormData): Promise<{ ok: boolean }>;
  getTemplates(): Promise<unknown>;
  useTemplate(id: number | string): Promise<unknown>;
  getSignatures(): Promise<Signature[] | null>;
  refreshSignatures(): Promise<Signature[]>;
  peekSignatures(): Signature[];
  peekComposeSignature(options: { external?: boolean }): string | null;
  getRecipientSuggestions(text: string): Promise<RecipientSuggestion[] | null>;
}

/** What the composer's operations write to the developer console. */
export interface ComposerLog {
  error(message: string, failure?: unknown): void;
}
