// The mail view at work in the real program, against the stand-in with a 10,000-message inbox
// (the first demo account), on the port the program is built for. Run under a display and a
// session bus, from the repository root:
//   xvfb-run -a -s "-screen 0 1920x1080x24" dbus-run-session -- \
//     node --import tsx bench/mail-view/churn.ts [program] [operations]
// 1. Folder click to the frame that shows the folder's rows, the first visit of each folder
//    (uncached) against the second (cached), timed in the page.
// 2. Frames while scrolling five pages of the 10,000-message inbox: requestAnimationFrame deltas
//    in the page, counted over 16 ms.
// 3. Memory of all processes (distinct physical pages and PSS) after 20 folder switches and 20
//    opened messages, and after `operations` (200) of each, with a check point every 100 between
//    them and each process's share (does it keep growing, and where?).
import { resolve } from "node:path";
import { MailService } from "../../e2e/shared/mail-service.ts";
import { anna } from "../../e2e/shared/sign-in-scenarios.ts";
import { Program, type Session } from "../../e2e/webkit/webdriver.ts";
import { whenInDocument } from "../page/document-wait.ts";
import { describeProcesses, treeMemory } from "../startup/process-memory.mjs";
import { FRAME_BUDGET_MS, frameStats, median } from "../startup/series.mjs";
import { followUsersCompositing } from "../startup/trace-startup.mjs";
import { programPid, signInThroughForm } from "./driven-program.ts";
import { scrollFrames } from "./scroll-frames.ts";
import { servicePort } from "./service-port.ts";

const [program = "build/orvanta-mail", operationsText = "200"] = process.argv.slice(2);
const operations = Number(operationsText);
const binary = resolve(program);
const BULK = Number(process.env.BULK ?? 10_000);
const PAGES_SCROLLED = 5;

// Clicks folder item `index` and answers the ms from the click to the frame after the folder's
// rows (or its empty list) are in the document; null when it does not show within 10 s.
// The folders and labels of the sidebar (not its help, settings, sign-out and external links).
const folderItems = `[...document.querySelectorAll("button.folder-item")].filter((item) => !item.closest(".sidebar__bottom"))`;

/** The sidebar's folders and labels arrive after the rows: their count once it held for half a second. */
async function settledFolderCount(page: Session): Promise<number> {
  const deadline = Date.now() + 10_000;
  let count = -1;
  let since = Date.now();
  for (;;) {
    const now = await page.execute<number>(`return ${folderItems}.length`);
    if (now !== count) [count, since] = [now, Date.now()];
    if (Date.now() - since >= 500 || Date.now() > deadline) return count;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

const folderClick = `
  const [index] = arguments;
  const item = ${folderItems}[index];
  if (!item) return done(null);
  const before = document.querySelector(".email-row")?.textContent ?? null;
  const started = performance.now();
  item.click();
  const shown = () => {
    const active = item.classList.contains("is-active");
    const first = document.querySelector(".email-row")?.textContent ?? null;
    const empty = first === null && document.querySelector(".list-header__count")?.textContent;
    return active && !(first === before && !empty);
  };
  whenInDocument(shown, (ok) => (ok ? requestAnimationFrame(() => done(performance.now() - started)) : done(null)), 10000);
  ${whenInDocument}`;

const openMessage = `
  const [index] = arguments;
  const rows = document.querySelectorAll(".email-row");
  if (rows.length === 0) return done(false);
  rows[index % rows.length].click();
  whenInDocument(() => document.querySelector(".reading-subject") !== null, done, 10000);
  ${whenInDocument}`;

const memoryOf = (driven: Program) => treeMemory(programPid(driven));
const CHECK_POINT_EVERY = 100;

// A click whose script the driver could not finish (it answers "unknown error") counts as not shown;
// a page that crashed or hung ends the run, saying after how many clicks.
let clicks = 0;
let failedClicks = 0;
const clickFolder = (page: Session, index: number) =>
  page.executeAsync<number | null>(folderClick, index).then(
    (ms) => {
      clicks += 1;
      return ms;
    },
    (error: unknown) => {
      if (String(error).includes("invalid session id"))
        throw new Error(`the page crashed or hung after ${clicks} folder clicks: ${String(error)}`);
      clicks += 1;
      failedClicks += 1;
      if (process.env.ORVANTA_E2E_VERBOSE) console.log(`folder ${index}: ${String(error)}`);
      return null;
    },
  );

// How long each check point waits before reading the memory (`SETTLE_MS`, default 1.5 s).
const settle = () => new Promise((done) => setTimeout(done, Number(process.env.SETTLE_MS ?? 1500)));
const mib = (kib: number) => `${(kib / 1024).toFixed(0)} MiB`;

console.log(await followUsersCompositing(binary));
const service = await MailService.start(servicePort, ["--bulk-folder", "INBOX", "--bulk-count", String(BULK)]);
const driven = await Program.start(binary);
try {
  const page = driven.session;
  await signInThroughForm(page, anna);
  const folders = await settledFolderCount(page);
  const inboxIndex = await page.execute<number>(
    `return ${folderItems}.findIndex((item) => item.classList.contains("is-active"))`,
  );
  if (process.env.ORVANTA_E2E_VERBOSE)
    console.log(await page.execute(`return ${folderItems}.map((item, index) => index + " " + item.textContent)`));
  const others = [...Array(folders).keys()].filter((index) => index !== inboxIndex);

  const visit = async () => {
    const times: number[] = [];
    for (const index of others) {
      const ms = await clickFolder(page, index);
      if (ms !== null) times.push(ms);
      await clickFolder(page, inboxIndex);
    }
    return times;
  };
  const uncached = await visit();
  const cached = await visit();
  console.log(
    `folder click to the painted page (${others.length} folders, ${uncached.length} and ${cached.length} shown):`,
  );
  if (failedClicks > 0) console.log(`  ${failedClicks} clicks not answered by the driver`);
  console.log(
    `  uncached/cached = ${(median(uncached) / median(cached)).toFixed(2)} (medians ${median(uncached).toFixed(0)} ms / ${median(cached).toFixed(0)} ms)`,
  );

  const scrolled = await scrollFrames(page, PAGES_SCROLLED);
  const frames = frameStats(scrolled.deltas);
  console.log(
    `scrolling ${PAGES_SCROLLED} pages of the ${BULK}-message inbox (${scrolled.perPage} rows a page, ${scrolled.rows} rows shown at the end):`,
  );
  console.log(
    `  ${frames.frames} frames, ${frames.slow} over ${FRAME_BUDGET_MS} ms (${(100 * frames.slowShare).toFixed(0)} %), median frame ${frames.medianMs.toFixed(1)} ms`,
  );

  let opened = 0;
  const churn = async (from: number, to: number) => {
    for (let step = from; step < to; step++) {
      await clickFolder(page, step % 2 === 0 ? others[step % others.length]! : inboxIndex);
      if (await page.executeAsync<boolean>(openMessage, step)) opened += 1;
    }
  };
  await churn(0, 20);
  await settle();
  const early = memoryOf(driven);
  console.log(
    `memory after 20 folder switches and ${opened} opened messages: ${mib(early.distinctKiB)} distinct pages`,
  );
  console.log(`  ${describeProcesses(early.processes).join("; ")}`);
  let late = early;
  for (let done = 20; done < operations;) {
    const next = Math.min(operations, Math.floor(done / CHECK_POINT_EVERY) * CHECK_POINT_EVERY + CHECK_POINT_EVERY);
    await churn(done, next);
    done = next;
    await settle();
    late = memoryOf(driven);
    console.log(
      `after ${done} switches and ${opened} opened messages: ${(late.distinctKiB / early.distinctKiB).toFixed(3)} of the first 20 (${mib(late.distinctKiB)})`,
    );
    console.log(`  ${describeProcesses(late.processes).join("; ")}`);
  }
  console.log(
    `memory after ${operations} folder switches and ${opened} opened messages over after the first 20 of each:`,
  );
  console.log(
    `  distinct physical pages ${(late.distinctKiB / early.distinctKiB).toFixed(3)} (${mib(late.distinctKiB)} / ${mib(early.distinctKiB)})`,
  );
  console.log(`  PSS ${(late.pssKiB / early.pssKiB).toFixed(3)} (${mib(late.pssKiB)} / ${mib(early.pssKiB)})`);
} finally {
  await driven.stop();
  await service.stop();
}
