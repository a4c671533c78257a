import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { saveAttachment, safeDownloadName } from "./save-attachment";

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

  it("saves nothing and logs when the download fails", async () => {
    await saveAttachment("https://mail.example/x", "x.pdf", async () => {
      throw new Error("HTTP 404");
    });
    expect(clicked).toEqual([]);
    expect(console.error).toHaveBeenCalledWith("Attachment download failed", expect.any(Error));
  });
});
