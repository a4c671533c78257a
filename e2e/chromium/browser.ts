// Debian's Chromium driven by playwright-core, each run with a fresh profile.
import { mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { chromium, type BrowserContext, type Page } from "playwright-core";

const ARGS = [
  "--headless",
  "--no-sandbox",
  "--disable-gpu",
  "--disable-background-networking",
  "--disable-component-update",
  "--no-first-run",
  "--disable-quic",
  "--disable-sync",
];

export interface Browser {
  /** A new page with the shell double in place before any of the page's scripts run. */
  newPage(options?: { colorScheme?: "light" | "dark" }): Promise<Page>;
  close(): Promise<void>;
}

export async function launchBrowser(shellDouble: string): Promise<Browser> {
  const profile = await mkdtemp(join(tmpdir(), "orvanta-chromium-"));
  const context: BrowserContext = await chromium.launchPersistentContext(profile, {
    executablePath: "/usr/bin/chromium",
    args: ARGS,
    viewport: { width: 1280, height: 800 },
    deviceScaleFactor: 1,
  });
  await context.addInitScript({ content: shellDouble });
  return {
    async newPage({ colorScheme = "light" } = {}) {
      const page = await context.newPage();
      await page.emulateMedia({ colorScheme, reducedMotion: "reduce" });
      return page;
    },
    async close() {
      await context.close();
      await rm(profile, { recursive: true, force: true });
    },
  };
}
