import { describe, expect, it } from "vitest";
import { checkForUpdate, installUpdate } from "./updater-ops";
import { fakeUpdater, release, shellRefusal } from "./updater-host.fake";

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
