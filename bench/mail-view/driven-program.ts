// What the mail view benches do with the real program under WebDriver: sign in through the form,
// and find the program's process under the driver for its memory, and its web process.
import type { Program, Session } from "../../e2e/webkit/webdriver.ts";
import { treeProcesses } from "../startup/process-cpu.mjs";
import { processTree } from "../startup/process-memory.mjs";

/** Signs in on the sign-in screen and waits for at least `rows` message rows. */
export async function signInThroughForm(
  page: Session,
  account: { email: string; password: string },
  rows = 1,
): Promise<void> {
  await page.waitFor("return document.querySelector('#desktop-email') !== null", 30_000);
  await page.type("#desktop-email", account.email);
  await page.type("#desktop-password", account.password);
  await page.click(".c-auth-stage__panel--login button[type=submit]");
  await page.waitFor(`return document.querySelectorAll('.email-row').length >= ${rows}`, 30_000);
}

/** The program's process id: the driver's child. */
export function programPid(driven: Program): number {
  const driver = driven.driverPid;
  const child = driver === undefined ? undefined : processTree(driver).find((pid) => pid !== driver);
  if (child === undefined) throw new Error("the program is not running under the driver");
  return child;
}

/** The program's web process now (undefined while there is none: it ended and no new one runs yet). */
export function webProcessPid(driven: Program): number | undefined {
  return treeProcesses(programPid(driven)).find((process: { role: string }) => process.role === "web process")?.pid;
}
