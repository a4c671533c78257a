// Waits for the watcher's first poll of an account in the real program: only mail delivered after
// it counts as new, so a test delivers its message once this has returned.
import type { ProgramWindow } from "./program-window.ts";

/** Records the watcher's inbox events from now on; each focus asks for a poll at once. */
export async function pollUntilSeen(window: ProgramWindow, accountEmail: string): Promise<void> {
  await window.run(`
    window.__watched = [];
    return window.__orvantaShell.listen("orvanta://messages", (payload) => window.__watched.push(payload.accountId)).then(() => true);`);
  const accounts = await window.run<{ accountId: string; email: string }[]>(
    "return JSON.parse(localStorage.getItem('orvanta.desktop.accounts.v2'))",
  );
  const wanted = accounts.find((account) => account.email === accountEmail)!.accountId;
  for (let attempt = 0; attempt < 20; attempt += 1) {
    await window.run("window.dispatchEvent(new Event('focus'))");
    await new Promise((settle) => setTimeout(settle, 500));
    if ((await window.run<string[]>("return window.__watched")).includes(wanted)) return;
  }
  throw new Error(`the watcher never polled ${accountEmail}`);
}
