import { signatureText } from "../signature-lines";
import type { Signature } from "../records";

export interface ComposeSignatureOptions {
  external?: boolean;
  internalDefaultId?: number | null;
  externalDefaultId?: number | null;
}

const textOf = (signature: Signature | undefined): string | null =>
  typeof signature?.body === "string" && signature.body.trim() ? signature.body.trim() : null;

const validId = (value: unknown): value is number => typeof value === "number" && Number.isFinite(value) && value > 0;

/**
 * The signature text for a new message: the default for internal or external mail, else the one
 * marked default, else the only signature, else the profile signature; null when none has text.
 * The profile signature may be stored as markup, and the composer writes a signature as text, so it
 * comes as the lines its markup draws.
 */
export function resolveComposeSignature(
  signatures: readonly Signature[],
  profileSignature: string | null | undefined,
  { external = false, internalDefaultId = null, externalDefaultId = null }: ComposeSignatureOptions = {},
): string | null {
  const defaultId = external ? externalDefaultId : internalDefaultId;
  if (validId(defaultId)) {
    const chosen = textOf(signatures.find((signature) => Number(signature.id) === defaultId));
    if (chosen) return chosen;
  }
  const marked = textOf(signatures.find((signature) => signature.isDefault));
  if (marked) return marked;
  if (signatures.length === 1 && textOf(signatures[0])) return textOf(signatures[0]);
  const profileText = typeof profileSignature === "string" ? signatureText(profileSignature).trim() : "";
  return profileText || null;
}
