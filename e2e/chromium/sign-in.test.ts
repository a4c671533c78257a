// Sign-in in Chromium against the local mail service: the shell double carries the interface's
// HTTP to a stand-in on a free port.
import { join } from "node:path";
import { after, before, describe, it } from "node:test";
import { buildServiceProbe } from "../shared/service-probe.ts";
import { settingsScenarios } from "../shared/settings-scenarios.ts";
import { signInScenarios, waitForSignInScreen } from "../shared/sign-in-scenarios.ts";
import { ChromiumWindow, serveInterface, shots, type ServedInterface } from "./chromium-window";

let served: ServedInterface;
let probe: string;

before(async () => {
  [served, probe] = await Promise.all([serveInterface(), buildServiceProbe()]);
});

after(async () => {
  await served?.close();
});

describe("sign-in in Chromium", () => {
  for (const scenario of [...signInScenarios, ...settingsScenarios]) {
    it(scenario.name, async () => {
      await served.service.reset();
      const window = await ChromiumWindow.open(served, probe);
      try {
        await waitForSignInScreen(window);
        await scenario.run({
          window,
          service: served.service,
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
