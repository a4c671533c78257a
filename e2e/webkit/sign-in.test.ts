// Sign-in in the real program against the local mail service on the port the development build
// is made for. Also leaves screenshots of the sign-in screen and the mailbox in e2e/artifacts/webkit.
import { mkdirSync, writeFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { after, before, describe, it } from "node:test";
import type { AppWindow, Json } from "../shared/app-window.ts";
import { MailService } from "../shared/mail-service.ts";
import { composerScenarios } from "../shared/composer-scenarios.ts";
import { mailViewScenarios } from "../shared/mail-view-scenarios.ts";
import { settingsScenarios } from "../shared/settings-scenarios.ts";
import { buildServiceProbe } from "../shared/service-probe.ts";
import { anna, signInScenarios, waitForSignInScreen } from "../shared/sign-in-scenarios.ts";
import { Program } from "./webdriver.ts";

const binary = resolve(process.env.ORVANTA_BINARY ?? "build/orvanta-mail");
const servicePort = Number(process.env.ORVANTA_SERVICE_PORT ?? 8731);
const artifacts = resolve("e2e/artifacts/webkit");

let service: MailService;
let probe: string;

before(async () => {
  mkdirSync(artifacts, { recursive: true });
  [service, probe] = await Promise.all([MailService.start(servicePort), buildServiceProbe()]);
});
after(() => service?.stop());

class ProgramWindow implements AppWindow {
  private constructor(public program: Program) {}

  static async open(): Promise<ProgramWindow> {
    return new ProgramWindow(await Program.start(binary));
  }

  private get page() {
    return this.program.session;
  }

  async run<T = Json>(script: string, ...args: Json[]): Promise<T> {
    const answer = await this.page.executeAsync<{ value?: T; error?: string }>(
      `Promise.resolve().then(() => (function () { ${script}\n}).apply(null, arguments[0])).then(
         (value) => done({ value: value ?? null }), (error) => done({ error: String(error?.stack ?? error) }));`,
      args,
    );
    if (answer.error !== undefined) throw new Error(answer.error);
    return answer.value as T;
  }

  type(selector: string, text: string) {
    return this.page.type(selector, text);
  }

  click(selector: string) {
    return this.page.click(selector);
  }

  async waitFor(script: string) {
    await this.page.waitFor(script);
  }

  async reload() {
    await this.page.refresh();
  }

  async restart() {
    await this.program.stop();
    this.program = await Program.start(binary, { dataHome: this.program.dataHome });
  }

  async installProbe() {
    await this.page.execute(probe);
  }

  async screenshot(name: string) {
    writeFileSync(join(artifacts, `${name}.png`), await this.page.settledScreenshot());
  }

  stop() {
    return this.program.stop();
  }
}

/** A fresh program (empty storage) against a freshly reset service, on the sign-in screen. */
async function freshWindow(): Promise<ProgramWindow> {
  await service.reset();
  const window = await ProgramWindow.open();
  await waitForSignInScreen(window);
  return window;
}

describe("sign-in in the real window", () => {
  for (const scenario of [...signInScenarios, ...mailViewScenarios, ...settingsScenarios, ...composerScenarios]) {
    it(scenario.name, async () => {
      const window = await freshWindow();
      try {
        await scenario.run({ window, service, screenshot: (name) => window.screenshot(name) });
      } finally {
        await window.stop();
      }
    });
  }

  it("paints the sign-in screen and its error in the stored dark theme", async () => {
    const window = await freshWindow();
    try {
      await window.run("localStorage.setItem('orvanta-theme', 'dark')");
      await window.reload();
      await waitForSignInScreen(window);
      await window.screenshot("sign-in-dark");
      await window.type("#desktop-email", anna.email);
      await window.type("#desktop-password", "not-the-password");
      await window.click(".c-auth-stage__panel--login button[type=submit]");
      await window.waitFor("return document.querySelector('.login-error') !== null");
      await window.screenshot("sign-in-error-dark");
    } finally {
      await window.stop();
    }
  });
});
