// The built interface in Chromium against the local mail service, as the shared scenarios drive
// it: the stand-in on a free port, the shell double carrying the interface's HTTP to it, and pages
// opened for a user who has dealt with the first-run notification prompt, so that it covers nothing.
import { mkdir } from "node:fs/promises";
import { resolve } from "node:path";
import type { Page } from "playwright-core";
import type { AppWindow, Json } from "../shared/app-window.ts";
import { MailService } from "../shared/mail-service.ts";
import { builtServiceOrigin } from "../shared/service-probe.ts";
import { launchBrowser, serviceCarrier, type Browser } from "./browser";
import { buildShellDouble } from "./bundles";
import { serveStatic, type StaticServer } from "./static-server";

const dist = resolve(process.env.ORVANTA_UI_OUT_DIR ?? "build/ui-dist");
export const shots = resolve("e2e/artifacts/chromium");
const waitLimitMs = 10_000;

export interface ServedInterface {
  service: MailService;
  browser: Browser;
  app: StaticServer;
  close(): Promise<void>;
}

export async function serveInterface(): Promise<ServedInterface> {
  const service = await MailService.start();
  try {
    const [shellDouble] = await Promise.all([buildShellDouble(), mkdir(shots, { recursive: true })]);
    const [browser, app] = await Promise.all([
      launchBrowser(shellDouble, { http: serviceCarrier(builtServiceOrigin, service.origin) }),
      serveStatic(dist),
    ]);
    return {
      service,
      browser,
      app,
      close: async () => void (await Promise.all([browser.close(), app.close(), service.stop()])),
    };
  } catch (failure) {
    await service.stop();
    throw failure;
  }
}

/** The interface's first screen with empty storage but for the notification prompt, dealt with. */
export async function openOnboarded({ browser, app }: ServedInterface): Promise<Page> {
  const page = await browser.newPage();
  await page.goto(`${app.origin}/favicon.png`);
  await page.evaluate(() => {
    localStorage.clear();
    localStorage.setItem("orvanta.desktop.notifications.onboarded", "1");
  });
  await page.goto(`${app.origin}/`);
  return page;
}

/** A script run as one expression: evaluated by the browser, so the page's script policy allows it. */
const asExpression = (script: string, args: Json[]) =>
  `(async function () { ${script}\n}).apply(null, ${JSON.stringify(args)})`;

export class ChromiumWindow implements AppWindow {
  private constructor(
    public page: Page,
    private readonly served: ServedInterface,
    private readonly probe: string,
  ) {}

  /** `probe` is the service probe's script. */
  static async open(served: ServedInterface, probe: string): Promise<ChromiumWindow> {
    return new ChromiumWindow(await openOnboarded(served), served, probe);
  }

  run<T = Json>(script: string, ...args: Json[]): Promise<T> {
    return this.page.evaluate(asExpression(script, args)) as Promise<T>;
  }

  type(selector: string, text: string) {
    return this.page.fill(selector, text);
  }

  click(selector: string) {
    return this.page.click(selector);
  }

  async waitFor(script: string) {
    const deadline = Date.now() + waitLimitMs;
    while (!(await this.run(script).catch(() => false))) {
      if (Date.now() > deadline) throw new Error(`timed out waiting for: ${script}`);
      await new Promise((done) => setTimeout(done, 50));
    }
  }

  async reload() {
    await this.page.reload();
  }

  async restart() {
    await this.page.close();
    this.page = await this.served.browser.newPage();
    await this.page.goto(`${this.served.app.origin}/`);
  }

  async installProbe() {
    await this.page.evaluate(asExpression(this.probe, []));
  }
}
