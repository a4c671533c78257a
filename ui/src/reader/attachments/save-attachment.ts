// Saving an attachment: its bytes come through the service client as a blob, and a same-origin
// blob link with a download name hands them to the web view's download handling. A link to the
// service itself would not do: the web view ignores the download name across origins and would
// navigate the window to the file instead.
import { saveFailures, type SaveFailures } from "./save-failures";

/** What the download name may be: the last path piece, no control characters, no leading dots. */
export function safeDownloadName(filename: string): string {
  const lastPiece = filename.split(/[/\\]/).pop() ?? "";
  const cleaned = lastPiece
    .replace(/[\u0000-\u001f\u007f]/g, "")
    .trim()
    .replace(/^\.+/, "");
  return cleaned || "attachment";
}

export type AttachmentFetcher = (url: string) => Promise<Blob>;

/** How long a blob link outlives its click: long enough for the download to have read it. */
const blobLinkLifetime = 60_000;

/**
 * Saves the file at a service URL under its (cleaned) name. A file whose bytes never arrive is
 * told to the user; one the host cannot write, the host tells of (save-failures.ts).
 */
export async function saveAttachment(
  url: string,
  filename: string,
  fetcher: AttachmentFetcher,
  failures: SaveFailures = saveFailures,
): Promise<void> {
  try {
    const blob = await fetcher(url);
    const link = URL.createObjectURL(blob);
    const anchor = document.createElement("a");
    anchor.href = link;
    anchor.download = safeDownloadName(filename);
    anchor.click();
    window.setTimeout(() => URL.revokeObjectURL(link), blobLinkLifetime);
  } catch (error) {
    console.error("Attachment download failed", error);
    failures.report({ name: safeDownloadName(filename), reason: error instanceof Error ? error.message : "" });
  }
}
