// Sign-in in the real program against the local mail service on the port the development build
// is made for. Also leaves screenshots of the sign-in screen and the mailbox in e2e/artifacts/webkit.
import { mkdirSync } from "node:fs";
import { resolve } from "node:path";
import { after, before, describe, it } from "node:test";
import { MailService } from "../shared/mail-service.ts";
import { composerScenarios } from "../shared/composer-scenarios.ts";
import { mailViewScenarios } from "../shared/mail-view-scenarios.ts";
import { settingsScenarios } from "../shared/settings-scenarios.ts";
import { buildServiceProbe } from "../shared/service-probe.ts";
import { anna, signInScenarios, waitForSignInScreen } from "../shared/sign-in-scenarios.ts";
import { ProgramWindow, servicePort } from "./program-window.ts";

const artifacts = resolve("e2e/artifacts/webkit");

let service: MailService;
let probe: string;

before(async () => {
  mkdirSync(artifacts, { recursive: true });
  [service, probe] = await Promise.all([MailService.start(servicePort), buildServiceProbe()]);
});
after(() => service?.stop());

/** A fresh program (empty storage) against a freshly reset service, on the sign-in screen. */
async function freshWindow(): Promise<ProgramWindow> {
  await service.reset();
  const window = await ProgramWindow.open(probe, artifacts);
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
