import { afterEach, describe, expect, it, vi } from "vitest";
import { checkForUpdate, installUpdate } from "./updater-ops";
import { fakeUpdater, release, shellRefusal, updaterRefusal } from "./updater-host.fake";
import { openWorkRequest, type HandOverReason } from "../page/open-work";
import { sessionEndingEvent } from "../page/page-events";

describe("checkForUpdate", () => {
  it.each([
    ["no newer release", async () => null, { status: "up-to-date" }],
    ["a newer release", async () => release("1.0.3"), { status: "available", update: release("1.0.3") }],
    [
      "a refusal of the shell",
      async () => Promise.reject(shellRefusal("updater.check", "the update server answered HTTP 500")),
      { status: "error", message: "the update server answered HTTP 500" },
    ],
    ["a failure that is no error object", async () => Promise.reject(42), { status: "error", message: "42" }],
    [
      "a refusal of the updater with its code",
      async () => Promise.reject(updaterRefusal("updater.check", "manifest-http", { status: "500" })),
      { status: "error", message: "manifest-http", failure: { code: "manifest-http", values: { status: "500" } } },
    ],
  ])("turns %s into a result and never fails", async (_case, answer, result) => {
    const updater = fakeUpdater();
    updater.checkUpdate.mockImplementation(answer);
    await expect(checkForUpdate(updater)).resolves.toEqual(result);
  });
});

describe("installUpdate", () => {
  it("installs, then restarts", async () => {
    const updater = fakeUpdater();
    const order: string[] = [];
    updater.downloadAndInstallUpdate.mockImplementation(async () => void order.push("install"));
    updater.restartProcess.mockImplementation(async () => void order.push("restart"));
    await installUpdate(release("1.0.3"), updater);
    expect(updater.downloadAndInstallUpdate).toHaveBeenCalledWith(release("1.0.3"));
    expect(order).toEqual(["install", "restart"]);
  });

  describe("with work open in the page", () => {
    let stopKeeping: () => void = () => undefined;
    afterEach(() => stopKeeping());

    /** A composer that is still saving its draft: it holds the hand-over until `finish` is called. */
    function keeperStillSaving(order: string[]) {
      let finish: () => void = () => undefined;
      const saved = new Promise<void>((resolve) => (finish = resolve));
      const reasons: HandOverReason[] = [];
      const keep = (event: Event) => {
        const request = openWorkRequest(event);
        reasons.push(request.reason);
        order.push("keep");
        request.waitUntil(saved.then(() => void order.push("kept")));
      };
      window.addEventListener(sessionEndingEvent, keep);
      stopKeeping = () => window.removeEventListener(sessionEndingEvent, keep);
      return { reasons, finish: () => finish() };
    }

    it("restarts only once the open work is kept", async () => {
      const updater = fakeUpdater();
      const order: string[] = [];
      updater.downloadAndInstallUpdate.mockImplementation(async () => void order.push("install"));
      updater.restartProcess.mockImplementation(async () => void order.push("restart"));
      const keeper = keeperStillSaving(order);

      const installing = installUpdate(release("1.0.3"), updater);
      await vi.waitFor(() => expect(order).toEqual(["install", "keep"]));
      await new Promise((settle) => setTimeout(settle, 0));
      expect(updater.restartProcess).not.toHaveBeenCalled();

      keeper.finish();
      await installing;
      expect(order).toEqual(["install", "keep", "kept", "restart"]);
      expect(keeper.reasons).toEqual(["leaving"]);
    });

    it("asks nothing of the open work when the install fails", async () => {
      const updater = fakeUpdater();
      updater.downloadAndInstallUpdate.mockRejectedValue(shellRefusal("updater.download_and_install", "refused"));
      const keeper = keeperStillSaving([]);
      await expect(installUpdate(release("1.0.3"), updater)).rejects.toThrow("refused");
      expect(keeper.reasons).toEqual([]);
    });
  });

  it("hands a failed install to the caller and does not restart", async () => {
    const updater = fakeUpdater();
    updater.downloadAndInstallUpdate.mockRejectedValue(shellRefusal("updater.download_and_install", "refused"));
    await expect(installUpdate(release("1.0.3"), updater)).rejects.toThrow("refused");
    expect(updater.restartProcess).not.toHaveBeenCalled();
  });

  it("hands a failed restart to the caller", async () => {
    const updater = fakeUpdater();
    updater.restartProcess.mockRejectedValue(shellRefusal("process.restart", "cannot restart"));
    await expect(installUpdate(release("1.0.3"), updater)).rejects.toThrow("cannot restart");
  });
});
