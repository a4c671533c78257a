import { act, render } from "@testing-library/react";
import { StrictMode } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { promptDelayMs, promptedKey, useUpdatePrompt, type PromptDialogs } from "./use-update-prompt";
import { fakeUpdater, release, releaseForReadOnlyCopy, shellRefusal, updaterRefusal } from "./updater-host.fake";
import type { AvailableUpdate } from "../host";

let dialogs: {
  confirm: ReturnType<typeof vi.fn<PromptDialogs["confirm"]>>;
  alert: ReturnType<typeof vi.fn<PromptDialogs["alert"]>>;
};
let updater: ReturnType<typeof fakeUpdater>;

beforeEach(() => {
  vi.useFakeTimers();
  window.sessionStorage.clear();
  dialogs = { confirm: vi.fn(() => false), alert: vi.fn() };
  updater = fakeUpdater(release("1.0.3"));
});
afterEach(() => vi.useRealTimers());

function Root({ active }: { active: boolean }) {
  useUpdatePrompt(active, updater, dialogs);
  return null;
}

// A page load: the root mounted in StrictMode, as the entry mounts it.
const load = (active = true) => render(<Root active={active} />, { wrapper: StrictMode });

const wait = (ms: number) => act(async () => void (await vi.advanceTimersByTimeAsync(ms)));

describe("the update prompt", () => {
  it("asks 4 s after the mail view is shown, and installs and restarts when accepted", async () => {
    dialogs.confirm.mockReturnValue(true);
    load();
    await wait(promptDelayMs - 1);
    expect(updater.checkUpdate).not.toHaveBeenCalled();
    await wait(1);
    expect(updater.checkUpdate).toHaveBeenCalledTimes(1);
    expect(dialogs.confirm).toHaveBeenCalledWith(
      "Orvanta Mail 1.0.3 is available.\n\nFaster start.\n\nDownload and install now? The app will restart.",
    );
    expect(updater.downloadAndInstallUpdate).toHaveBeenCalledWith(release("1.0.3"));
    expect(updater.restartProcess).toHaveBeenCalled();
    expect(window.sessionStorage.getItem(promptedKey)).toBe("1.0.3");
  });

  it.each<[string, AvailableUpdate]>([
    ["no notes", release("1.0.3", null)],
    ["notes of only white space", release("1.0.3", " \n\t ")],
  ])("with %s uses the short question", async (_case, update) => {
    updater.checkUpdate.mockResolvedValue(update);
    load();
    await wait(promptDelayMs);
    expect(dialogs.confirm).toHaveBeenCalledWith(
      "Orvanta Mail 1.0.3 is available.\n\nDownload and install now? The app will restart.",
    );
  });

  it("stays silent for the rest of the page load when the mail view goes within 4 s", async () => {
    const view = load();
    await wait(promptDelayMs - 500);
    view.rerender(<Root active={false} />);
    await wait(promptDelayMs);
    view.rerender(<Root active />);
    await wait(promptDelayMs * 2);
    expect(updater.checkUpdate).not.toHaveBeenCalled();
  });

  it("offers a version once per window session, across reloads, and a newer one again", async () => {
    load().unmount();
    await wait(0);
    const first = load();
    await wait(promptDelayMs);
    expect(dialogs.confirm).toHaveBeenCalledTimes(1); // declined
    first.unmount();

    const reload = load();
    await wait(promptDelayMs);
    expect(updater.checkUpdate).toHaveBeenCalledTimes(2);
    expect(dialogs.confirm).toHaveBeenCalledTimes(1);
    reload.unmount();

    updater.checkUpdate.mockResolvedValue(release("1.0.4"));
    load();
    await wait(promptDelayMs);
    expect(dialogs.confirm).toHaveBeenCalledTimes(2);
    expect(dialogs.confirm.mock.lastCall?.[0]).toContain("Orvanta Mail 1.0.4 is available.");
  });

  it("runs once per mount, however often the mail view comes back", async () => {
    const view = load();
    await wait(promptDelayMs);
    view.rerender(<Root active={false} />);
    view.rerender(<Root active />);
    await wait(promptDelayMs * 2);
    expect(updater.checkUpdate).toHaveBeenCalledTimes(1);
  });

  it.each<[string, () => Promise<AvailableUpdate | null>]>([
    ["the check fails", () => Promise.reject(shellRefusal("updater.check", "offline"))],
    ["the check finds nothing", async () => null],
    ["this copy's folder cannot be written", async () => releaseForReadOnlyCopy("1.0.3")],
  ])("is silent when %s", async (_case, answer) => {
    updater.checkUpdate.mockImplementation(answer);
    load();
    await wait(promptDelayMs);
    expect(updater.checkUpdate).toHaveBeenCalledTimes(1);
    expect(dialogs.confirm).not.toHaveBeenCalled();
    expect(dialogs.alert).not.toHaveBeenCalled();
    expect(updater.downloadAndInstallUpdate).not.toHaveBeenCalled();
  });

  // An answer that arrives for a mail view that is no longer there is dropped.
  it.each<[string, (view: ReturnType<typeof load>) => void]>([
    ["the mail view went", (view) => view.rerender(<Root active={false} />)],
    ["the root unmounted", (view) => view.unmount()],
  ])("does not ask when %s while the check ran", async (_case, leave) => {
    let answer: (update: AvailableUpdate) => void = () => undefined;
    updater.checkUpdate.mockImplementation(() => new Promise((resolve) => (answer = resolve)));
    const view = load();
    await wait(promptDelayMs);
    leave(view);
    await act(async () => answer(release("1.0.3")));
    expect(dialogs.confirm).not.toHaveBeenCalled();
  });

  it.each([
    [
      "the shell's text",
      shellRefusal("updater.download_and_install", "the update is signed with another key"),
      "the update is signed with another key",
    ],
    ["the fallback", new Error(""), "Could not install the update. Try again from Settings → Advanced."],
    [
      "the text of the updater's code",
      updaterRefusal("updater.download_and_install", "download-http", { status: "404" }),
      "The update server answered the download with HTTP 404.",
    ],
    [
      "the fallback for a code it does not know",
      updaterRefusal("updater.download_and_install", "disk-on-fire"),
      "Could not install the update. Try again from Settings → Advanced.",
    ],
  ])("reports a failed install in an alert with %s", async (_case, failure, text) => {
    dialogs.confirm.mockReturnValue(true);
    updater.downloadAndInstallUpdate.mockRejectedValue(failure);
    load();
    await wait(promptDelayMs);
    expect(dialogs.alert).toHaveBeenCalledWith(text);
    expect(updater.restartProcess).not.toHaveBeenCalled();
  });
});
