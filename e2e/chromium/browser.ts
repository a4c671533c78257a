// Debian's Chromium driven by playwright-core, each run with a fresh profile.
import { mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { chromium, type BrowserContext, type Page } from "playwright-core";
import type { CarriedRequest, CarriedResponse } from "./shell-double";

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

/** Carries the shell double's HTTP transfers out of the page. */
export type HttpCarrier = (request: CarriedRequest) => Promise<CarriedResponse>;

/**
 * Real HTTP for the shell double, the way the native shell does it outside the web view: only the
 * service origin the interface was built for is in scope, and it is served by `target` instead.
 */
export function serviceCarrier(scopeOrigin: string, target: string): HttpCarrier {
  return async (request) => {
    const url = new URL(request.url);
    if (url.origin !== scopeOrigin) throw new Error(`url not allowed on the configured scope: ${request.url}`);
    const targetUrl = new URL(`${url.pathname}${url.search}`, target);
    const response = await fetch(targetUrl, {
      method: request.method,
      headers: request.headers,
      body: request.body === null ? undefined : Buffer.from(request.body, "base64"),
      redirect: request.maxRedirections === 0 ? "manual" : "follow",
    });
    const body = Buffer.from(await response.arrayBuffer()).toString("base64");
    return {
      status: response.status,
      statusText: response.statusText,
      url: request.url,
      headers: [...response.headers],
      body,
    };
  };
}

export async function launchBrowser(shellDouble: string, { http }: { http?: HttpCarrier } = {}): Promise<Browser> {
  const profile = await mkdtemp(join(tmpdir(), "orvanta-chromium-"));
  const context: BrowserContext = await chromium.launchPersistentContext(profile, {
    executablePath: "/usr/bin/chromium",
    args: ARGS,
    viewport: { width: 1280, height: 800 },
    deviceScaleFactor: 1,
  });
  if (http) await context.exposeBinding("__orvantaShellHttp", (_source, request: CarriedRequest) => http(request));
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
