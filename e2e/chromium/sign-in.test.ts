// Sign-in in Chromium against the local mail service: the shell double carries the interface's
// HTTP to a stand-in on a free port.
import { mkdir } from "node:fs/promises";
import { join, resolve } from "node:path";
import { after, before, describe, it } from "node:test";
import type { Page } from "playwright-core";
import type { AppWindow, Json } from "../shared/app-window.ts";
import { MailService } from "../shared/mail-service.ts";
import { buildServiceProbe, builtServiceOrigin } from "../shared/service-probe.ts";
import { settingsScenarios } from "../shared/settings-scenarios.ts";
import { signInScenarios, waitForSignInScreen } from "../shared/sign-in-scenarios.ts";
import { launchBrowser, serviceCarrier, type Browser } from "./browser";
import { buildShellDouble } from "./bundles";
import { serveStatic, type StaticServer } from "./static-server";

const dist = resolve(process.env.ORVANTA_UI_OUT_DIR ?? "build/ui-dist");
const shots = resolve("e2e/artifacts/chromium");
const waitLimitMs = 10_000;

let service: MailService;
let browser: Browser;
let app: StaticServer;
let probe: string;

before(async () => {
  service = await MailService.start();
  const [shellDouble] = await Promise.all([buildShellDouble(), mkdir(shots, { recursive: true })]);
  [browser, app, probe] = await Promise.all([
    launchBrowser(shellDouble, { http: serviceCarrier(builtServiceOrigin, service.origin) }),
    serveStatic(dist),
    buildServiceProbe(),
  ]);
});

after(async () => {
  await Promise.all([browser?.close(), app?.close(), service?.stop()]);
});

/** A script run as one expression: evaluated by the browser, so the page's script policy allows it. */
const asExpression = (script: string, args: Json[]) =>
  `(async function () { ${script}\n}).apply(null, ${JSON.stringify(args)})`;

class ChromiumWindow implements AppWindow {
  constructor(public page: Page) {}

  static async open(): Promise<ChromiumWindow> {
    const page = await browser.newPage();
    await page.goto(`${app.origin}/favicon.png`);
    // A user who has dealt with the first-run notification prompt, so that it covers nothing.
    await page.evaluate(() => {
      localStorage.clear();
      localStorage.setItem("orvanta.desktop.notifications.onboarded", "1");
    });
    await page.goto(`${app.origin}/`);
    return new ChromiumWindow(page);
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
    this.page = await browser.newPage();
    await this.page.goto(`${app.origin}/`);
  }

  async installProbe() {
    await this.page.evaluate(asExpression(probe, []));
  }
}

describe("sign-in in Chromium", () => {
  for (const scenario of [...signInScenarios, ...settingsScenarios]) {
    it(scenario.name, async () => {
      await service.reset();
      const window = await ChromiumWindow.open();
      try {
        await waitForSignInScreen(window);
        await scenario.run({
          window,
          service,
          screenshot: async (name) => {
            await window.page.screenshot({ path: join(shots, `${name}.png`) });
          },
        });
      } finally {
        await window.page.close();
      }
    });
  }
});
