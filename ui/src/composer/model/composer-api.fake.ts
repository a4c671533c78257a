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

export function scriptedApi(
  immediate: Partial<Record<keyof ComposerApi, (...args: never[]) => unknown>> = {},
): ScriptedApi {
  const calls: PendingCall[] = [];
  const settled = new Set<PendingCall>();
  // A call answers whatever the test hands it, so it passes for any of the client's methods.
  const method = (name: keyof ComposerApi) =>
    vi.fn((...args: unknown[]): Promise<never> => {
      const answer = immediate[name];
      if (answer) return (answer as (...a: unknown[]) => unknown)(...args) as Promise<never>;
      return new Promise<never>((resolve, reject) => {
        const call: PendingCall = {
          method: name,
          args,
          resolve: (value) => (settled.add(call), resolve(value as never)),
          reject: (failure) => (settled.add(call), reject(failure)),
        };
        calls.push(call);
      });
    });
  const api: ComposerApi = {
    saveDraft: method("saveDraft"),
    deleteDraft: method("deleteDraft"),
    sendMessage: method("sendMessage"),
    wasSent: method("wasSent"),
    activeAccountId: (immediate.activeAccountId as ComposerApi["activeAccountId"] | undefined) ?? vi.fn(() => "a"),
    getTemplates: method("getTemplates"),
    useTemplate: method("useTemplate"),
    getSignatures: method("getSignatures"),
    refreshSignatures: method("refreshSignatures"),
    peekSignatures: (immediate.peekSignatures as ComposerApi["peekSignatures"] | undefined) ?? vi.fn(() => []),
    peekComposeSignature:
      (immediate.peekComposeSignature as ComposerApi["peekComposeSignature"] | undefined) ?? vi.fn(() => null),
    getRecipientSuggestions: method("getRecipientSuggestions"),
  };
  return { api, calls, open: (name) => calls.filter((call) => call.method === name && !settled.has(call)) };
}
