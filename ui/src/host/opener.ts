import { invoke } from "./commands";

/** Opens a URL with the system's default handler (browser, mail program); the shell checks its scheme. */
export function openUrl(url: string): Promise<void> {
  return invoke("opener.open_url", { url });
}
