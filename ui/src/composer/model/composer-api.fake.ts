// A scripted stand-in for the service client in the composer's tests: every call is recorded and
// waits until the test settles it, so races can be played out step by step.
import { vi } from "vitest";
import type { ComposerApi } from "./compose-api";

export interface PendingCall {
  method: string;
  args: unknown[];
  resolve(value: unknown): void;
  reject(failure: unknown): void;
}

export interface ScriptedApi {
  api: ComposerApi;
  calls: PendingCall[];
  /** The open calls of one method, oldest first. */
  open(method: string): PendingCall[];
}

export function scriptedApi(immediate: Partial<Record<keyof ComposerApi, (...args: never[]) => unknown>> = {}): ScriptedApi {
  const calls: PendingCall[] = [];
  const settled = new Set<PendingCall>();
  const method = (name: keyof ComposerApi) =>
    vi.fn((...args: unknown[]) => {
      const answer = immediate[name];
      if (answer) return (answer as (...a: unknown[]) => unknown)(...args);
      return new Promise((resolve, reject) => {
        const call: PendingCall = {
          method: name,
          args,
          resolve: (value) => (settled.add(call), resolve(value)),
          reject: (failure) => (settled.add(call), reject(failure)),
        };
        calls.push(call);
      });
    });
  const api = {
    saveDraft: method("saveDraft"),
    deleteDraft: method("deleteDraft"),
    sendMessage: method("sendMessage"),
    getTemplates: method("getTemplates"),
    useTemplate: method("useTemplate"),
    getSignatures: method("getSignatures"),
    refreshSignatures: method("refreshSignatures"),
    peekSignatures: vi.fn(() => []),
    peekComposeSignature: vi.fn(() => null),
    getRecipientSuggestions: method("getRecipientSuggestions"),
  } as unknown as ComposerApi;
  if (immediate.peekSignatures) api.peekSignatures = immediate.peekSignatures as ComposerApi["peekSignatures"];
  if (immediate.peekComposeSignature) api.peekComposeSignature = immediate.peekComposeSignature as ComposerApi["peekComposeSignature"];
  return { api, calls, open: (name) => calls.filter((call) => call.method === name && !settled.has(call)) };
}
