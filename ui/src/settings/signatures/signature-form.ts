// The signature form, the default pair, and the list after a change.
import type { Signature } from "../../service";

export interface SignatureForm {
  name: string;
  body: string;
  isDefault: boolean;
}

/** The longest signature name the service takes. */
export const signatureNameMaxLength = 100;

export const emptySignature: SignatureForm = { name: "", body: "", isDefault: false };

/** The first signature of a mailbox becomes its default one. */
export function freshSignatureForm(listLength: number): SignatureForm {
  return { ...emptySignature, isDefault: listLength === 0 };
}

export type DefaultKind = "internalId" | "externalId";

export interface DefaultPair {
  internalId: number | null;
  externalId: number | null;
}

export const defaultPreference: Record<DefaultKind, "defaultInternalSignatureId" | "defaultExternalSignatureId"> = {
  internalId: "defaultInternalSignatureId",
  externalId: "defaultExternalSignatureId",
};

/** A select's value: empty is "no explicit default", anything else a signature id. */
export function defaultIdOf(value: string): number | null {
  return value === "" ? null : Number(value);
}

const idOrNull = (value: unknown): number | null => (value === undefined || value === null ? null : Number(value));

export function defaultPairOf(source: Record<string, unknown> | null | undefined): DefaultPair {
  return {
    internalId: idOrNull(source?.defaultInternalSignatureId),
    externalId: idOrNull(source?.defaultExternalSignatureId),
  };
}

/**
 * The pair after a failed change: only the member that failed goes back, and only while it still
 * holds the value that was tried, so a later change that succeeded is never undone.
 */
export function rolledBack(
  pair: DefaultPair,
  kind: DefaultKind,
  tried: number | null,
  before: number | null,
): DefaultPair {
  return pair[kind] === tried ? { ...pair, [kind]: before } : pair;
}

/** The pair once a signature is gone: a default that named it names none (the service does the same). */
export function withoutDeleted(pair: DefaultPair, id: Signature["id"]): DefaultPair {
  const gone = (value: number | null) => (value !== null && String(value) === String(id) ? null : value);
  return { internalId: gone(pair.internalId), externalId: gone(pair.externalId) };
}

export const signatureList = (answer: unknown): Signature[] => (Array.isArray(answer) ? (answer as Signature[]) : []);
