import { act, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { getLocale, setLocale } from "../i18n";
import { UpdatesCard } from "./UpdatesCard";
import { folderNotWritableRefusal } from "./update-texts";
import { fakeUpdater, release, releaseForReadOnlyCopy, shellRefusal, updaterRefusal } from "./updater-host.fake";
import type { AvailableUpdate } from "../host";

const show = (updater: ReturnType<typeof fakeUpdater>) => render(<UpdatesCard updater={updater} />);
const note = () => document.querySelector("[data-desktop-updates] .set-card__foot > span") as HTMLElement;
const settle = () => act(async () => undefined);

describe("the updates card", () => {
  it("names the update server and the running version, and does not check by itself", () => {
    const updater = fakeUpdater();
    show(updater);
    expect(screen.getByText("Desktop updates")).toBeInTheDocument();
    expect(document.querySelector(".set-card__desc")).toHaveTextContent(
      `Orvanta Mail checks ${new URL(import.meta.env.ORVANTA_UPDATE_ORIGIN).hostname} for signed releases.`,
    );
    expect(note()).toHaveTextContent("Current version 1.0.2.");
    expect(note()).toHaveAttribute("class", "set-note");
    expect(updater.checkUpdate).not.toHaveBeenCalled();
  });

  it.each<[string, AvailableUpdate | null | Error, string, string]>([
    ["up to date", null, "You're on the latest version (1.0.2).", "set-note set-note--success"],
    [
      "an update with notes",
      release("1.0.3"),
      "Version 1.0.3 is available: Faster start.",
      "set-note set-note--success",
    ],
    ["an update without notes", release("1.0.3", ""), "Version 1.0.3 is available.", "set-note set-note--success"],
    [
      "a failed check",
      shellRefusal("updater.check", "the update server answered HTTP 404"),
      "the update server answered HTTP 404",
      "set-note set-note--error",
    ],
    [
      "a check the updater refused with a code",
      updaterRefusal("updater.check", "manifest-http", { status: "404" }),
      "The update server answered with HTTP 404.",
      "set-note set-note--error",
    ],
    [
      "a check refused with a code the page does not know",
      updaterRefusal("updater.check", "disk-on-fire"),
      "Something went wrong",
      "set-note set-note--error",
    ],
    [
      "an update this copy cannot install",
      releaseForReadOnlyCopy("1.0.3"),
      "Version 1.0.3 is available. This copy is in a folder you cannot change: update it through your system's package manager, or ask your administrator.",
      "set-note",
    ],
  ])("after a check finding %s says so", async (_case, answer, text, classes) => {
    const updater = fakeUpdater();
    updater.checkUpdate.mockImplementation(async () => {
      if (answer instanceof Error) throw answer;
      return answer;
    });
    show(updater);
    fireEvent.click(screen.getByRole("button", { name: "Check for updates" }));
    expect(screen.getByRole("button", { name: "Checking…" })).toBeDisabled();
    await settle();
    expect(note()).toHaveTextContent(text);
    expect(note()).toHaveAttribute("class", classes);
    // Only a release this copy can put in place is offered; otherwise the check can be run again.
    const offered = answer !== null && !(answer instanceof Error) && answer.installable;
    expect(screen.queryByRole("button", { name: "Install 1.0.3" }) !== null).toBe(offered);
    expect(screen.queryByRole("button", { name: "Check for updates" }) !== null).toBe(!offered);
  });

  it("installs the update it found, staying busy until the restart", async () => {
    const updater = fakeUpdater(release("1.0.3"));
    show(updater);
    fireEvent.click(screen.getByRole("button", { name: "Check for updates" }));
    await settle();
    const install = screen.getByRole("button", { name: "Install 1.0.3" });
    expect(install).toHaveClass("btn", "btn--primary", "btn--md");
    fireEvent.click(install);
    await settle();
    expect(updater.downloadAndInstallUpdate).toHaveBeenCalledWith(release("1.0.3"));
    expect(updater.restartProcess).toHaveBeenCalled();
    expect(screen.getByRole("button", { name: "Installing…" })).toBeDisabled();
  });

  it("shows a failed install as the status line and lets it be tried again", async () => {
    const updater = fakeUpdater(release("1.0.3"));
    updater.downloadAndInstallUpdate.mockRejectedValueOnce(
      shellRefusal("updater.download_and_install", "the update's signature does not match the package"),
    );
    show(updater);
    fireEvent.click(screen.getByRole("button", { name: "Check for updates" }));
    await settle();
    fireEvent.click(screen.getByRole("button", { name: "Install 1.0.3" }));
    await settle();
    expect(note()).toHaveTextContent("the update's signature does not match the package");
    expect(note()).toHaveAttribute("class", "set-note set-note--error");
    expect(screen.getByRole("button", { name: "Install 1.0.3" })).toBeEnabled();
  });

  describe("when the shell refuses because this copy's folder cannot be written", () => {
    afterEach(() => act(() => setLocale("en")));

    const refuseFolder = async () => {
      const updater = fakeUpdater(release("1.0.3"));
      updater.downloadAndInstallUpdate.mockRejectedValueOnce(
        updaterRefusal("updater.download_and_install", "folder-not-writable"),
      );
      show(updater);
      // The card's one button, whatever the language: the check, then the install it offers.
      fireEvent.click(screen.getByRole("button"));
      await settle();
      fireEvent.click(screen.getByRole("button"));
      await settle();
      expect(updater.downloadAndInstallUpdate).toHaveBeenCalled();
    };

    it("says who must update it and offers the install no more", async () => {
      await refuseFolder();
      expect(note()).toHaveTextContent(folderNotWritableRefusal);
      expect(note()).toHaveAttribute("class", "set-note set-note--error");
      expect(screen.queryByRole("button", { name: "Install 1.0.3" })).toBeNull();
      expect(screen.getByRole("button", { name: "Check for updates" })).toBeEnabled();
    });

    it("says it in the user's language", async () => {
      setLocale("ru");
      await vi.waitFor(() => expect(getLocale()).toBe("ru"));
      await refuseFolder();
      expect(note()).toHaveTextContent(
        "Эта копия Orvanta Mail находится в папке, которую вы не можете изменять. Обновите её через менеджер пакетов системы или обратитесь к администратору.",
      );
    });
  });

  describe("while it installs", () => {
    afterEach(() => act(() => setLocale("en")));

    const startInstall = async () => {
      const updater = fakeUpdater(release("1.0.3"));
      let refuse: (failure: Error) => void = () => undefined;
      updater.downloadAndInstallUpdate.mockImplementation(() => new Promise((_resolve, reject) => (refuse = reject)));
      show(updater);
      fireEvent.click(screen.getByRole("button", { name: "Check for updates" }));
      await settle();
      fireEvent.click(screen.getByRole("button", { name: "Install 1.0.3" }));
      await settle();
      return { updater, refuse: (failure: Error) => act(async () => refuse(failure)) };
    };

    it.each([
      ["a known length", { received: 50_000_000, total: 200_000_000 }, "Downloading the update: 25%"],
      ["the whole of it", { received: 200_000_000, total: 200_000_000 }, "Downloading the update: 100%"],
      ["no length", { received: 12_345_678, total: null }, "Downloading the update: 12.3 MB"],
    ])("shows the download's progress with %s, and a Cancel", async (_case, progress, text) => {
      const { updater } = await startInstall();
      expect(screen.getByRole("button", { name: "Installing…" })).toBeDisabled();
      act(() => updater.reportProgress(progress));
      expect(note()).toHaveTextContent(text);
      expect(note()).toHaveAttribute("class", "set-note");
      const cancel = screen.getByRole("button", { name: "Cancel" });
      expect(cancel).toHaveClass("btn", "btn--secondary", "btn--md");
      expect(cancel).toBeEnabled();
    });

    it("cancels: the install fails as cancelled, stops listening and is offered again", async () => {
      const { updater, refuse } = await startInstall();
      act(() => updater.reportProgress({ received: 1, total: 10 }));
      fireEvent.click(screen.getByRole("button", { name: "Cancel" }));
      await settle();
      expect(updater.cancelUpdate).toHaveBeenCalledTimes(1);
      await refuse(updaterRefusal("updater.download_and_install", "download-cancelled"));
      expect(note()).toHaveTextContent("The download of the update was cancelled.");
      expect(screen.queryByRole("button", { name: "Cancel" })).toBeNull();
      expect(screen.getByRole("button", { name: "Install 1.0.3" })).toBeEnabled();
      expect(updater.progressListenerCount()).toBe(0);
      expect(updater.restartProcess).not.toHaveBeenCalled();
    });

    it("words the updater's failure in the language shown, also after a change", async () => {
      const { refuse } = await startInstall();
      await refuse(updaterRefusal("updater.download_and_install", "version-mismatch", { version: "1.0.3" }));
      expect(note()).toHaveTextContent("The downloaded app is not version 1.0.3, so it was not installed.");
      act(() => setLocale("ru"));
      await vi.waitFor(() =>
        expect(note()).toHaveTextContent("Загруженное приложение — не версия 1.0.3, поэтому оно не установлено."),
      );
    });
  });
});
