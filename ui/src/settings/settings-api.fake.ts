// Test fixtures of the settings pages: a fake service client and answers the test settles itself.
import { vi } from "vitest";
import type { SettingsApi } from "./settings-api";

/** A fake `api` holding only the given methods; a page calling any other fails the test loudly. */
export function fakeApi(methods: Partial<Record<keyof SettingsApi, (...args: never[]) => unknown>>): SettingsApi {
  const spies: Partial<SettingsApi> = Object.fromEntries(
    Object.entries(methods).map(([name, method]) => [name, vi.fn(method as (...args: unknown[]) => unknown)]),
  );
  // Every method the type names is there as far as the page can tell: the missing ones throw.
  return new Proxy(spies, {
    get(target, name: string) {
      if (name in target) return Reflect.get(target, name);
      if (name === "then") return undefined;
      throw new Error(`The page called api.${name}, which this test does not expect`);
    },
  }) as SettingsApi;
}

export interface Deferred<T> {
  promise: Promise<T>;
  resolve(value: T): void;
  reject(error: unknown): void;
}

export function deferred<T>(): Deferred<T> {
  let resolve!: (value: T) => void;
  let reject!: (error: unknown) => void;
  const promise = new Promise<T>((ok, fail) => {
    resolve = ok;
    reject = fail;
  });
  return { promise, resolve, reject };
}

/** Lets every settled answer reach the page's state. */
export const settle = () => new Promise<void>((resolve) => setTimeout(resolve, 0));
