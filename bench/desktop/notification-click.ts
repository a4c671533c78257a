// A click on a new-mail notification in the real program, with the window minimized and another
// account active, to the message shown open in its own account (a new page: the account switch
// reloads the interface), against a click on that message's row once there; then the memory of all
// processes after 1,000 watcher polls with the window minimized against after the first 50, and the
// program's CPU while minimized and idle. Run under a display and a session bus, from the
// repository root, against the stand-in on the port the program is built for:
//   xvfb-run -a -s "-screen 0 1920x1080x24" dbus-run-session -- \
//     node --import tsx bench/desktop/notification-click.ts [program] [clicks] [polls]
// Both clicks are timed the same way, from outside the page, polling it as fast as the driver answers.
import { readFileSync } from "node:fs";
import { resolve } from "node:path";
import { MailService } from "../../e2e/shared/mail-service.ts";
import { anna, team } from "../../e2e/shared/sign-in-scenarios.ts";
import { NotificationDaemon } from "../../e2e/webkit/notification-daemon.ts";
import { Program, type Session } from "../../e2e/webkit/webdriver.ts";
import { programPid, signInThroughForm } from "../mail-view/driven-program.ts";
import { servicePort } from "../mail-view/service-port.ts";
import { cpuBetween, treeCpu } from "../startup/process-cpu.mjs";
import { treeMemory } from "../startup/process-memory.mjs";
import { median } from "../startup/series.mjs";
import { followUsersCompositing } from "../startup/trace-startup.mjs";

const [program = "build/orvanta-mail", clicksText = "5", pollsText = "1000"] = process.argv.slice(2);
const clicks = Number(clicksText);
const polls = Number(pollsText);
const binary = resolve(program);
const EARLY_POLLS = 50;

async function until(page: Session, script: string, timeoutMs = 30_000): Promise<number> {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    if (await page.execute(script)) return Date.now();
    if (Date.now() > deadline) throw new Error(`timed out waiting for: ${script}`);
  }
}

const accountIdOf = (page: Session, email: string) =>
  page.execute<string>(
    "return JSON.parse(localStorage.getItem('orvanta.desktop.accounts.v2')).find((a) => a.email === arguments[0]).accountId",
    email,
  );
const makeActive = (page: Session, accountId: string) =>
  page.execute(
    "localStorage.setItem('orvanta.desktop.activeAccountId', arguments[0]); location.assign('/inbox')",
    accountId,
  );

/** One watcher poll, asked for by a focus event, waited for by its inbox page of the account. */
async function pollOnce(page: Session, accountId: string): Promise<void> {
  await page.executeAsync(
    `const [accountId] = arguments;
     window.__orvantaShell.listen("orvanta://messages", (payload) => { if (payload.accountId === accountId) done(true); })
       .then(() => window.dispatchEvent(new Event("focus")));`,
    accountId,
  );
}

console.log(await followUsersCompositing(binary));
const service = await MailService.start(servicePort);
await service.reset();
const daemon = await NotificationDaemon.start();
const driven = await Program.start(binary);
const page = driven.session;
try {
  await page.execute("localStorage.setItem('orvanta.desktop.notifications.onboarded', '1')");
  await signInThroughForm(page, anna);
  await page.execute("document.body.insertAdjacentHTML('beforeend', '<a id=\"add\" href=\"/login?add=1\">add</a>')");
  await page.click("#add");
  await signInThroughForm(page, team);
  const annaId = await accountIdOf(page, anna.email);
  const teamId = await accountIdOf(page, team.email);
  await pollOnce(page, annaId);

  const notificationMs: number[] = [];
  // From the click to the start of the new page that the account switch loads.
  const toNewPageMs: number[] = [];
  const rowMs: number[] = [];
  let seen = (await daemon.waitForCalls(0)).length;
  for (let round = 0; round < clicks; round += 1) {
    const subject = `Bench message ${round}`;
    const [message] = await service.deliver({ to: anna.email, from: "bench@example.test", subject });
    await page.invoke("window.minimize");
    await pollOnce(page, annaId);
    seen = (await daemon.waitForCalls(seen + 1, 20_000)).length;
    const shown = `return location.pathname === ${JSON.stringify(`/email/${message.uuid}`)} &&
      document.querySelector('.reading-subject')?.textContent === ${JSON.stringify(subject)}`;
    const clicked = Date.now();
    daemon.click(seen);
    notificationMs.push((await until(page, shown)) - clicked);
    toNewPageMs.push(Math.round((await page.execute<number>("return performance.timeOrigin")) - clicked));

    // The same message from its row, in the account now active, from another open message.
    await page.execute("history.pushState(null, '', '/inbox'); window.dispatchEvent(new PopStateEvent('popstate'))");
    await until(
      page,
      `return [...document.querySelectorAll('.email-row')].some((row) => row.textContent.includes(${JSON.stringify(subject)}))`,
    );
    await page.execute(
      `[...document.querySelectorAll('.email-row')].find((row) => !row.textContent.includes(${JSON.stringify(subject)})).click()`,
    );
    await until(
      page,
      `return document.querySelector('.reading-subject') && document.querySelector('.reading-subject').textContent !== ${JSON.stringify(subject)}`,
    );
    const rowClicked = Date.now();
    await page.execute(
      `[...document.querySelectorAll('.email-row')].find((row) => row.textContent.includes(${JSON.stringify(subject)})).click()`,
    );
    rowMs.push(
      (await until(
        page,
        `return document.querySelector('.reading-subject')?.textContent === ${JSON.stringify(subject)}`,
      )) - rowClicked,
    );
    await makeActive(page, teamId);
    await until(page, "return document.querySelectorAll('.email-row').length > 0");
  }
  const notification = median(notificationMs);
  const row = median(rowMs);
  console.log(
    `notification click -> message shown (another account, minimized): median ${notification} ms of ${notificationMs.join(", ")}`,
  );
  console.log(`  of which click -> new page started: median ${median(toNewPageMs)} ms of ${toNewPageMs.join(", ")}`);
  console.log(`row click -> message shown: median ${row} ms of ${rowMs.join(", ")}`);
  console.log(`ratio notification / row: ${(notification / row).toFixed(1)}`);

  await page.invoke("window.minimize");
  const pid = programPid(driven);
  let early = 0;
  for (let poll = 1; poll <= polls; poll += 1) {
    await pollOnce(page, annaId);
    if (poll === EARLY_POLLS) {
      await new Promise((settle) => setTimeout(settle, 3000));
      early = treeMemory(pid).distinctKiB;
    }
  }
  await new Promise((settle) => setTimeout(settle, 3000));
  const late = treeMemory(pid).distinctKiB;
  console.log(
    `memory of all processes, minimized: after ${EARLY_POLLS} polls ${(early / 1024).toFixed(1)} MiB, after ${polls} ${(late / 1024).toFixed(1)} MiB, ratio ${(late / early).toFixed(3)}`,
  );

  const idleSecs = 30;
  const before = treeCpu(pid);
  await new Promise((settle) => setTimeout(settle, idleSecs * 1000));
  const used = cpuBetween(before, treeCpu(pid));
  const share = (ms: number) => `${((ms / (idleSecs * 1000)) * 100).toFixed(2)} %`;
  const byProcess = Object.entries(used)
    .filter(([role]) => role !== "total")
    .map(([role, ms]) => `${role} ${share(ms)}`);
  console.log(`idle CPU minimized over ${idleSecs} s: ${share(used.total ?? 0)} of one core (${byProcess.join("; ")})`);
  console.log(`load average: ${readFileSync("/proc/loadavg", "utf8").trim()}`);
} finally {
  await driven.stop();
  await service.stop();
  daemon.stop();
}
