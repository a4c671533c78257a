// The next start of the program and of a local mail service that keeps its state in a data folder,
// as `make run` starts them: the accounts stay signed in; a service started from the samples again
// (`make run-fresh`) no longer knows their sessions, and the sign-in screen says so.
import assert from "node:assert/strict";
import { mkdirSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { after, before, describe, it } from "node:test";
import { MailService } from "../shared/mail-service.ts";
import { buildServiceProbe } from "../shared/service-probe.ts";
import { addAccount, anna, signIn, team, waitForSignInScreen } from "../shared/sign-in-scenarios.ts";
import { ProgramWindow, servicePort } from "./program-window.ts";

const artifacts = resolve("e2e/artifacts/webkit");
const dataDir = join(mkdtempSync(join(tmpdir(), "orvanta-kept-service-")), "service");

let service: MailService | undefined;
let window: ProgramWindow | undefined;
let probe: string;

const startService = async (...extra: string[]) => {
  await service?.stop();
  service = await MailService.start(servicePort, ["--data-dir", dataDir, ...extra]);
};

/** The statuses of the mail reads the service answered since it started, once there is one. */
async function mailReadStatuses(): Promise<(number | null)[]> {
  for (;;) {
    const statuses = (await service!.requests("/api/mail/"))
      .map((request) => request.status)
      .filter((status) => status !== null);
    if (statuses.length > 0) return statuses;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

const railEmails = () =>
  window!.run<string[]>(
    "return JSON.parse(localStorage.getItem('orvanta.desktop.accounts.v2') ?? '[]').map((account) => account.email)",
  );

before(async () => {
  mkdirSync(artifacts, { recursive: true });
  probe = await buildServiceProbe();
  await startService();
  window = await ProgramWindow.open(probe, artifacts);
});
after(async () => {
  await window?.stop();
  await service?.stop();
  rmSync(resolve(dataDir, ".."), { recursive: true, force: true });
});

describe("a local mail service that keeps its state", () => {
  it("keeps both accounts signed in over a restart of the service and the program", async () => {
    await waitForSignInScreen(window!);
    await signIn(window!, anna);
    await addAccount(window!, team);
    await window!.program.stop();
    await startService();
    await window!.restart();
    assert.ok(
      (await mailReadStatuses()).every((status) => status === 200),
      "the kept sessions are accepted",
    );
    await window!.waitFor(
      "return document.querySelector('.desktop-root--mail') !== null && document.querySelector('.desktop-login') === null",
    );
    assert.deepEqual(await railEmails(), [anna.email, team.email]);
  });

  it("started from the samples again, it no longer knows the sessions: sign-in says so", async () => {
    await window!.program.stop();
    await startService("--fresh");
    await window!.restart();
    await waitForSignInScreen(window!);
    await window!.waitFor("return document.querySelector('.login-error[role=alert]') !== null");
    assert.equal(
      await window!.run("return document.querySelector('.login-error').textContent"),
      "Session expired. Please log in again.",
    );
    assert.deepEqual(await railEmails(), []);
  });
});
