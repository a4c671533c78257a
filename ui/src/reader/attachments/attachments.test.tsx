import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { act, fireEvent, render, screen } from "@testing-library/react";
import { installFakeShell, removeShell } from "../../host/shell.fake";
import { AttachmentList } from "./AttachmentList";
import { saveAttachment, safeDownloadName } from "./save-attachment";
import { hostEvents } from "../../host";
import { createSaveFailures } from "./save-failures";
import { SaveFailureNotice, useFailedSaveListener } from "./SaveFailureNotice";
import { createSavedFiles } from "./saved-files";
import { SavedFileNotice, useSavedFileListener } from "./SavedFileNotice";

describe("safeDownloadName", () => {
  it.each([
    ["report.pdf", "report.pdf"],
    ["../../.bashrc", "bashrc"],
    ["/etc/cron.d/job", "job"],
    ["..\\..\\Windows\\evil.exe", "evil.exe"],
    ["name\u0000with\u001fcontrols.txt", "namewithcontrols.txt"],
    ["  spaced.txt  ", "spaced.txt"],
    ["...", "attachment"],
    ["", "attachment"],
    ["folder/", "attachment"],
    ["Счёт №5.pdf", "Счёт №5.pdf"],
  ])("%j is saved as %j", (given, expected) => {
    expect(safeDownloadName(given)).toBe(expected);
  });
});

describe("saveAttachment", () => {
  let clicked: { href: string; download: string; inPage: boolean }[];
  beforeEach(() => {
    vi.useFakeTimers();
    clicked = [];
    vi.spyOn(HTMLAnchorElement.prototype, "click").mockImplementation(function (this: HTMLAnchorElement) {
      clicked.push({ href: this.href, download: this.download, inPage: this.isConnected });
    });
    URL.createObjectURL = vi.fn(() => "blob:https://app.local/1234");
    URL.revokeObjectURL = vi.fn();
    vi.spyOn(console, "error").mockImplementation(() => undefined);
  });
  afterEach(() => {
    vi.useRealTimers();
    vi.restoreAllMocks();
  });

  it("saves the fetched bytes from a blob link under the cleaned name, then lets the link go", async () => {
    const fetcher = vi.fn(async () => new Blob(["%PDF"]));
    await saveAttachment("https://mail.example/api/mail/attachment/1/2?folder=INBOX", "../secret.pdf", fetcher);
    expect(fetcher).toHaveBeenCalledWith("https://mail.example/api/mail/attachment/1/2?folder=INBOX");
    expect(clicked).toEqual([{ href: "blob:https://app.local/1234", download: "secret.pdf", inPage: false }]);
    expect(URL.revokeObjectURL).not.toHaveBeenCalled();
    vi.advanceTimersByTime(60_000);
    expect(URL.revokeObjectURL).toHaveBeenCalledWith("blob:https://app.local/1234");
  });

  it("saves nothing, and tells the user, when the file's bytes never arrive", async () => {
    const failures = createSaveFailures();
    await saveAttachment(
      "https://mail.example/x",
      "../x.pdf",
      async () => {
        throw new Error("Attachment not found.");
      },
      failures,
    );
    expect(clicked).toEqual([]);
    expect(failures.store.get().failures).toEqual([{ name: "x.pdf", reason: "Attachment not found." }]);
  });
});

describe("Download all", () => {
  afterEach(() => vi.restoreAllMocks());

  it("saves every file of the message, each under its own name, one after another", async () => {
    const saved: string[] = [];
    vi.spyOn(HTMLAnchorElement.prototype, "click").mockImplementation(function (this: HTMLAnchorElement) {
      saved.push(this.download);
    });
    URL.createObjectURL = vi.fn(() => "blob:https://app.local/1234");
    URL.revokeObjectURL = vi.fn();
    const fetched = vi.fn(async (_url: string) => new Blob(["x"]));
    const attachments = ["a.pdf", "b.txt", "c.png"].map((filename, i) => ({
      partId: String(i + 2),
      filename,
      size: 10,
      isImage: false,
    }));
    render(<AttachmentList attachments={attachments} folder="INBOX" uid={7} api={{ getAttachment: fetched }} />);
    fireEvent.click(screen.getByRole("button", { name: "Download all" }));
    await vi.waitFor(() => expect(saved).toHaveLength(3));
    expect(saved).toEqual(["a.pdf", "b.txt", "c.png"]);
    expect(fetched.mock.calls.map(([url]) => url)).toEqual(
      ["2", "3", "4"].map((part) => expect.stringContaining(`/api/mail/attachment/7/${part}?folder=INBOX`)),
    );
  });
});

describe("a failed save told to the user", () => {
  afterEach(() => removeShell());

  function Reader({ failures }: { failures: ReturnType<typeof createSaveFailures> }) {
    useFailedSaveListener(failures);
    return <SaveFailureNotice failures={failures} />;
  }

  it("shows what the host could not save, and why, until dismissed", async () => {
    const shell = installFakeShell();
    const failures = createSaveFailures();
    render(<Reader failures={failures} />);
    expect(screen.queryByRole("alert")).toBeNull();
    await act(async () => {
      await Promise.resolve();
      shell.emit(hostEvents.downloadFailed, { name: "Quarterly report.pdf", message: "No space left on device" });
      shell.emit(hostEvents.downloadFailed, { name: "notes.txt" });
    });
    const items = screen.getAllByRole("listitem").map((item) => item.textContent);
    expect(items).toEqual([
      "Could not save Quarterly report.pdf: No space left on device",
      "Could not save notes.txt.",
    ]);
    act(() => screen.getByRole("button", { name: "Dismiss" }).click());
    expect(screen.queryByRole("alert")).toBeNull();
  });
});

describe("a saved file told to the user", () => {
  afterEach(() => removeShell());

  function Reader({ files }: { files: ReturnType<typeof createSavedFiles> }) {
    useSavedFileListener(files);
    return <SavedFileNotice files={files} />;
  }

  async function shown(...payloads: unknown[]) {
    const shell = installFakeShell();
    shell.answer("opener.reveal_item_in_dir", () => null);
    const files = createSavedFiles();
    render(<Reader files={files} />);
    await act(async () => {
      await Promise.resolve();
      for (const payload of payloads) shell.emit(hostEvents.downloadSaved, payload);
    });
    return shell;
  }

  it.each([
    [
      "the download folder, by its own name",
      { download: 1, name: "report (1).pdf", folder: "Downloads", home: false },
      "Saved to Downloads as report (1).pdf.",
    ],
    [
      "the home folder, when there is no download folder",
      { download: 2, name: "notes.txt", folder: "anna", home: true },
      "No download folder is set up, so notes.txt was saved in your home folder.",
    ],
  ])("says where the file went: %s", async (_case, payload, text) => {
    await shown(payload);
    expect(screen.getByRole("status").querySelector("li")?.textContent).toBe(text);
  });

  it("lists every file saved, opens the folder of the latest through the host by its number, and goes when dismissed", async () => {
    const shell = await shown(
      { download: 3, name: "a.pdf", folder: "Downloads", home: false },
      { name: "no number.pdf", folder: "Downloads" },
      { download: 4, name: "b.txt", folder: "Downloads", home: false },
    );
    expect(screen.getAllByRole("listitem").map((item) => item.textContent)).toEqual([
      "Saved to Downloads as a.pdf.",
      "Saved to Downloads as b.txt.",
    ]);
    await act(async () => screen.getByRole("button", { name: "Open folder" }).click());
    expect(shell.calls.filter((call) => call.name === "opener.reveal_item_in_dir").map((call) => call.args)).toEqual([
      { download: 4 },
    ]);
    act(() => screen.getByRole("button", { name: "Dismiss" }).click());
    expect(screen.queryByRole("status")).toBeNull();
  });
});
