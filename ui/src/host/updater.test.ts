import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { HostCommandError } from "./commands";
import { installFakeShell, removeShell, type FakeShell } from "./shell.fake";
import {
  checkUpdate,
  downloadAndInstallUpdate,
  listenUpdateProgress,
  UpdaterError,
  type UpdateProgress,
} from "./updater";

let fake: FakeShell;

beforeEach(() => {
  fake = installFakeShell();
});

afterEach(() => {
  removeShell();
});

describe("the updater's failures", () => {
  it.each<[string, string, { code: string; values: Record<string, string> } | null]>([
    ["a code", '{"code":"download-stalled"}', { code: "download-stalled", values: {} }],
    [
      "a code with a value",
      '{"code":"download-http","status":"404"}',
      { code: "download-http", values: { status: "404" } },
    ],
    [
      "values that are not texts are left out",
      '{"code":"manifest-http","status":404}',
      { code: "manifest-http", values: {} },
    ],
    ["the shell's own text", "updater.check is not supported on this platform", null],
    ["JSON without a code", '{"message":"download-stalled"}', null],
    ["a code that is not a text", '{"code":7}', null],
    ["a JSON text that is not an object", '"download-stalled"', null],
  ])("%s", async (_case, rejection, failure) => {
    fake.answer("updater.check", () => {
      throw rejection;
    });
    fake.answer("updater.download_and_install", () => {
      throw rejection;
    });
    for (const attempt of [
      checkUpdate(),
      downloadAndInstallUpdate({ version: "1.0.3", currentVersion: "1.0.2", installable: true }),
    ]) {
      const error = await attempt.catch((reason: unknown) => reason);
      expect(error).toBeInstanceOf(HostCommandError);
      if (failure) {
        expect(error).toBeInstanceOf(UpdaterError);
        expect((error as UpdaterError).failure).toEqual(failure);
      } else {
        expect(error).not.toBeInstanceOf(UpdaterError);
        expect((error as Error).message).toBe(rejection);
      }
    }
  });
});

describe("the install's progress", () => {
  it("hands on well-formed reports only, until unlistened", async () => {
    const heard: UpdateProgress[] = [];
    const unlisten = await listenUpdateProgress((progress) => heard.push(progress));
    fake.emit("orvanta://update-progress", { received: 10, total: 100 });
    fake.emit("orvanta://update-progress", { received: 20, total: null });
    fake.emit("orvanta://update-progress", { received: "30", total: 100 });
    fake.emit("orvanta://update-progress", null);
    unlisten();
    fake.emit("orvanta://update-progress", { received: 40, total: 100 });
    expect(heard).toEqual([
      { received: 10, total: 100 },
      { received: 20, total: null },
    ]);
  });
});
