import { invoke } from "./commands";

/** Opens a URL with the system's default handler (browser, mail program); the shell checks its scheme. */
export function openUrl(url: string): Promise<void> {
  return invoke("opener.open_url", { url });
}

/** Shows, in the file manager, the folder the host saved a download into (by the number the host gave it). */
export function showSavedDownload(download: number): Promise<void> {
  return invoke("opener.reveal_item_in_dir", { download });
}
