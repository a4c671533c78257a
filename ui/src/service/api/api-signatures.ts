// The signature methods of `api`. A signature list fetched while the user changed a signature, the
// profile signature or a default id is dropped, so it never writes over the newer cached state.
import { getActiveAccountId } from "../accounts/accounts";
import { currentReadSignal } from "../request/read-cancellation";
import { getJson, sendJson } from "../request/request-core";
import {
  cacheSignatures,
  getCachedSignatures,
  removeCachedSignature,
  upsertCachedSignature,
} from "../cache/cache-profile";
import { cacheRecordFor } from "../cache/cache-store";
import { resolveComposeSignature } from "../cache/compose-signature";
import * as v from "valibot";
import { SignatureSchema, UserProfileSchema, type Signature } from "../records";
import { cacheUserAnswer } from "./api-profile";
import { signatureGeneration } from "../cache/signature-generation";

type Id = number | string;

export interface SignatureDefaults {
  internalId: number | null;
  externalId: number | null;
}

// The refresh in flight and the read signal it started under. Once that signal is aborted (an
// account switch, a lost session) its requests are cancelled and a new refresh starts afresh.
let refreshing: { reads: AbortSignal; result: Promise<Signature[]> } | null = null;

async function cachedAfter<T>(generation: number, run: () => T): Promise<T | Signature[]> {
  return signatureGeneration() === generation ? run() : getCachedSignatures();
}

async function storedSignature(answer: Promise<Signature | null>): Promise<Signature | null> {
  const signature = await answer;
  if (signature && signature.id !== undefined && signature.id !== null) upsertCachedSignature(signature);
  return signature;
}

export const signatureEndpoints = {
  peekComposeSignature({ external = false }: { external?: boolean } = {}): string | null {
    const record = cacheRecordFor();
    if (!record) return null;
    return resolveComposeSignature(record.signatures, record.profileSignature, {
      external,
      internalDefaultId: record.defaultInternalId,
      externalDefaultId: record.defaultExternalId,
    });
  },

  peekSignatures: (): Signature[] => getCachedSignatures(),

  peekSignatureDefaults(): SignatureDefaults {
    const record = cacheRecordFor();
    return { internalId: record?.defaultInternalId ?? null, externalId: record?.defaultExternalId ?? null };
  },

  async getSignatures(): Promise<Signature[] | null> {
    const generation = signatureGeneration();
    const account = getActiveAccountId();
    const answer = await getJson("/signatures", v.array(SignatureSchema));
    return cachedAfter(generation, () => {
      if (Array.isArray(answer)) cacheSignatures(answer, account);
      return answer;
    });
  },

  /** One refresh at a time: callers during a refresh share its result, unless its reads were cancelled. */
  refreshSignatures(): Promise<Signature[]> {
    if (refreshing && !refreshing.reads.aborted) return refreshing.result;
    const current = {
      reads: currentReadSignal(),
      result: signatureEndpoints.__refreshSignatures().finally(() => {
        if (refreshing === current) refreshing = null;
      }),
    };
    refreshing = current;
    return current.result;
  },

  async __refreshSignatures(): Promise<Signature[]> {
    const generation = signatureGeneration();
    const account = getActiveAccountId();
    const [signatures, user] = await Promise.all([
      getJson("/signatures", v.array(SignatureSchema)),
      getJson("/user", UserProfileSchema).catch(() => null),
    ]);
    return cachedAfter(generation, () => {
      if (Array.isArray(signatures)) cacheSignatures(signatures, account);
      cacheUserAnswer(user, account);
      return Array.isArray(signatures) ? signatures : [];
    });
  },

  createSignature: ({ name, body, isDefault }: { name: string; body: string; isDefault?: boolean }) =>
    storedSignature(sendJson("POST", "/signatures", { name, body, isDefault }, SignatureSchema)),

  updateSignature: (id: Id, signature: Partial<Signature>) =>
    storedSignature(sendJson("PUT", `/signatures/${id}`, signature, SignatureSchema)),

  async deleteSignature(id: Id): Promise<unknown> {
    const answer = await sendJson("DELETE", `/signatures/${id}`);
    removeCachedSignature(id);
    return answer;
  },
};
