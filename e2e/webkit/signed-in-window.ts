// The start most real-window tests share: the stand-in service from its samples, the program in a
// data folder of its own, and Anna signed in with her inbox shown.
import { mkdirSync, mkdtempSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { MailService } from "../shared/mail-service.ts";
import { buildServiceProbe } from "../shared/service-probe.ts";
import { anna, signIn, waitForSignInScreen } from "../shared/sign-in-scenarios.ts";
import { ProgramWindow, servicePort } from "./program-window.ts";

/**
 * `dataPrefix` names a fresh temporary data folder (else the program's default one); `prepare`
 * fills the mailboxes before the program first asks for them.
 */
export async function startSignedIn(
  artifacts: string,
  { dataPrefix, prepare }: { dataPrefix?: string; prepare?: (service: MailService) => Promise<void> } = {},
): Promise<{ service: MailService; window: ProgramWindow }> {
  mkdirSync(artifacts, { recursive: true });
  const [service, probe] = await Promise.all([MailService.start(servicePort), buildServiceProbe()]);
  let window: ProgramWindow | undefined;
  try {
    await service.reset();
    await prepare?.(service);
    window = await ProgramWindow.open(
      probe,
      artifacts,
      dataPrefix ? mkdtempSync(join(tmpdir(), dataPrefix)) : undefined,
    );
    await waitForSignInScreen(window);
    await signIn(window, anna);
    await window.waitFor("return document.querySelector('.email-row') !== null");
    return { service, window };
  } catch (failure) {
    // The caller never gets them to stop, and a service left running keeps the test run from ending.
    await window?.stop();
    await service.stop();
    throw failure;
  }
}
