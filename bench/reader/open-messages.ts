// The reader at work in the real program: a click on a row to the painted message body, for
// messages opened the first time (fetched) and again (cached), against the same click's paint of
// the list (the row shown selected), in milliseconds and in animation frames; and the memory of
// the web process (its anonymous memory) and of all processes after opening 200 different
// newsletters one after another against after the first 20. The newsletters (newsletter-samples.ts)
// are delivered to the team account's inbox first, so its top rows are all of them. Run under a display and a session bus,
// from the repository root, against the stand-in on the port the program is built for:
//   xvfb-run -a -s "-screen 0 1920x1080x24" dbus-run-session -- \
//     node --import tsx bench/reader/open-messages.ts [program] [clicks] [opened]
// Memory is read again every 50 openings, with each process's share, to tell memory kept from
// garbage the script engine has not collected yet.
// The body counts as painted in the first animation frame that finds the pane showing the
// message's header and its frame visible at the height of the first report its script sent since
// (the script reports once the message is laid out), whether that report came before that frame
// or in it: a body shown at a height it measured before is measured again in the frame that
// paints it, and its report comes just after. The list counts in the first frame that finds the
// row selected. Frames count from the click: 1 is the next frame.
import { resolve } from "node:path";
import { MailService } from "../../e2e/shared/mail-service.ts";
import { team } from "../../e2e/shared/sign-in-scenarios.ts";
import { answerLost, Program, type Session } from "../../e2e/webkit/webdriver.ts";
import { processRole } from "../startup/process-cpu.mjs";
import { describeProcesses, treeMemory } from "../startup/process-memory.mjs";
import { programPid, signInThroughForm, webProcessPid } from "../mail-view/driven-program.ts";
import { servicePort } from "../mail-view/service-port.ts";
import { median } from "../startup/series.mjs";
import { followUsersCompositing } from "../startup/trace-startup.mjs";
import { newsletterSamples } from "./newsletter-samples.ts";

const [program = "build/orvanta-mail", clicksText = "15", openedText = "200"] = process.argv.slice(2);
const clicks = Number(clicksText);
const binary = resolve(program);
const OPENED = Number(openedText);
const CHECK_POINT_EVERY = 50;
const EARLY = 20;
const SETTLE_MS = 3000;
/** A long rest after the last opening: memory the engine gives back by then was garbage, not kept. */
const REST_MS = Number(process.env.REST_MS ?? 30_000);

interface ClickPaint {
  listMs: number;
  /** Animation frames from the click to the list's paint (1: the next frame). */
  listFrames: number;
  bodyMs: number;
  /** Animation frames from the click to the body's paint. */
  bodyFrames: number;
  /** Animation frames from the click to the pane's paint of the message's header (its subject). */
  headerFrames: number;
  /** Animation frames run when the frame's first height report arrived. */
  reportFrames: number;
  /** From the click to the frame element's load event, which ends its document's load. */
  loadMs: number | null;
}

/** Clicks row `index` in the page and times the list's and the body's paint from the click. */
const clickAndTime = `
  const [index] = arguments;
  const rows = document.querySelectorAll(".email-row");
  const row = rows[index];
  const frame = () => document.querySelector("iframe.email-frame");
  let listMs = null, listFrames = null, bodyMs = null, frames = 0, bodyFrames = null, headerFrames = null, reportFrames = null, loadMs = null;
  const subject = row.querySelector(".email-row__subject-text")?.textContent;
  // The pane shows this message's header: reports before that measure the message before.
  const headerShown = () => document.querySelector(".pane:not(.is-loading) .reading-subject")?.textContent === subject;
  const start = performance.now();
  // Heights the frame reported since the pane showed this message, as the page sizes the frame to them.
  const reported = new Set();
  const onMessage = (event) => {
    if (event.source !== frame()?.contentWindow || event.data?.type !== "mailorvanta-email-height" || !headerShown()) return;
    if (reportFrames === null) reportFrames = frames;
    const height = Math.min(16777216, Math.max(160, Math.ceil(event.data.height)));
    if (firstReport === null) firstReport = height;
    reported.add(height);
  };
  // The first report since the header showed, and the first frame that found the frame visible
  // under it, with the height it had then.
  let firstReport = null, visibleSince = null;
  const visibleNow = () => headerShown() && frame() !== null && getComputedStyle(frame()).visibility !== "hidden";
  const bodyPainted = () => {
    const height = parseFloat(frame()?.style.height);
    if (!visibleNow()) visibleSince = null;
    else if (visibleSince === null) visibleSince = { frames, ms: performance.now() - start, height };
    if (visibleSince === null || firstReport === null) return null;
    if (visibleSince.height === firstReport) return visibleSince;
    return reported.has(height) ? { frames, ms: performance.now() - start } : null;
  };
  const onLoad = (event) => {
    if (loadMs === null && event.target === frame()) loadMs = performance.now() - start;
  };
  document.addEventListener("load", onLoad, true);
  window.addEventListener("message", onMessage);
  const tick = () => {
    frames += 1;
    if (listMs === null && row.classList.contains("is-selected")) {
      listMs = performance.now() - start;
      listFrames = frames;
    }
    if (headerFrames === null && headerShown()) headerFrames = frames;
    const painted = bodyMs === null ? bodyPainted() : null;
    if (painted) {
      bodyMs = painted.ms;
      bodyFrames = painted.frames;
    }
    if (bodyMs === null || listMs === null || headerFrames === null) requestAnimationFrame(tick);
    else {
      window.removeEventListener("message", onMessage);
      document.removeEventListener("load", onLoad, true);
      done({ listMs, listFrames, bodyMs, bodyFrames, headerFrames, reportFrames, loadMs });
    }
  };
  requestAnimationFrame(tick);
  row.click();`;

/** The anonymous memory (heaps, script engine, decoded pictures) of the tree's web processes. */
const webAnonymousKiB = (memory: { processes: { name: string; anonymousKiB: number }[] }) =>
  memory.processes
    .filter((process) => processRole(process.name, false) === "web process")
    .reduce((sum, process) => sum + process.anonymousKiB, 0);

/** Scrolls the list until at least `wanted` rows are loaded. */
async function loadRows(page: Session, wanted: number): Promise<number> {
  for (let attempt = 0; attempt < wanted; attempt++) {
    const rows = await page.execute<number>(`
      const list = document.querySelector(".scroll-sentinel")?.parentElement?.closest(".scroll-y") ?? document.querySelector(".scroll-sentinel")?.parentElement;
      document.querySelector(".scroll-sentinel")?.scrollIntoView();
      return document.querySelectorAll(".email-row").length;`);
    if (rows >= wanted) return rows;
    await new Promise((settle) => setTimeout(settle, 300));
  }
  return page.execute<number>("return document.querySelectorAll('.email-row').length");
}

console.log(await followUsersCompositing(binary));
const service = await MailService.start(servicePort);
for (const sample of newsletterSamples(`http://127.0.0.1:${servicePort}`, OPENED + clicks).reverse())
  await service.deliver({ to: team.email, from: "digest@harbour.example", ...sample });
let driven = await Program.start(binary);

// Openings whose answer was lost, and what became of the web process each time: reported at the end.
const lostAnswers: string[] = [];
let programRestarted = false;
let openings = 0;

/**
 * Clicks row `index` and times it. An answer lost on its way to the driver is told apart by the web
 * process: the same one still runs (the answer alone was lost), or it ended before answering. Then
 * the driver has ended the session too ("page crash or hang"), so the program is started again on
 * its data home (still signed in) and its rows loaded again. Either way the opening is tried once
 * more and the loss reported.
 */
async function openRow(index: number): Promise<ClickPaint> {
  openings += 1;
  const webBefore = webProcessPid(driven);
  try {
    return await driven.session.executeAsync<ClickPaint>(clickAndTime, index);
  } catch (error) {
    if (!answerLost(error)) throw error;
    // The program itself may have ended with its web process.
    const webAfter = (() => {
      try {
        return webProcessPid(driven);
      } catch {
        return undefined;
      }
    })();
    if (webAfter === webBefore) {
      lostAnswers.push(`opening ${openings} (row ${index}): the web process ${webBefore} still ran; opened again`);
    } else {
      programRestarted = true;
      lostAnswers.push(
        `opening ${openings} (row ${index}): the web process ${webBefore} had ended (now ${webAfter ?? "none"}); the program started again, rows loaded again, opened again`,
      );
      await driven.stop();
      driven = await Program.start(binary, { dataHome: driven.dataHome });
      await driven.session.waitFor("return document.querySelectorAll('.email-row').length > 0", 60_000);
      await loadRows(driven.session, index + 1);
    }
    console.log(`answer lost: ${lostAnswers.at(-1)}`);
    return driven.session.executeAsync<ClickPaint>(clickAndTime, index);
  }
}

try {
  await signInThroughForm(driven.session, team, 50);
  const loaded = await loadRows(driven.session, OPENED + clicks);
  if (loaded < OPENED) throw new Error(`only ${loaded} rows loaded`);

  // First openings (fetched) of the rows past the ones used for memory, then the same rows again (cached).
  const mib = (kib: number) => `${(kib / 1024).toFixed(0)} MiB`;
  const first: ClickPaint[] = [];
  const again: ClickPaint[] = [];
  const timed = Array.from({ length: clicks }, (_, i) => OPENED + i).filter((index) => index < loaded);
  for (const index of timed) first.push(await openRow(index));
  for (const index of timed) again.push(await openRow(index));

  // The program's process, read each time: a lost answer may have started the program again.
  const memory = () => treeMemory(programPid(driven));
  let early: ReturnType<typeof memory> = { distinctKiB: 0, pssKiB: 0, processes: [] };
  for (let index = 0; index < OPENED; index++) {
    await openRow(index);
    if (index + 1 === EARLY) {
      await new Promise((settle) => setTimeout(settle, SETTLE_MS));
      early = memory();
    } else if ((index + 1) % CHECK_POINT_EVERY === 0 && index + 1 < OPENED) {
      const now = memory();
      console.log(
        `after ${index + 1} messages: ${(now.distinctKiB / early.distinctKiB).toFixed(3)} of after ${EARLY}, web process anonymous ${(webAnonymousKiB(now) / webAnonymousKiB(early)).toFixed(3)}; ${describeProcesses(now.processes).join("; ")}`,
      );
    }
  }
  await new Promise((settle) => setTimeout(settle, SETTLE_MS));
  const late = memory();

  const ms = (values: number[]) => median(values).toFixed(1);
  const list = first.concat(again).map((paint) => paint.listMs);
  console.log(`clicks: ${timed.length} first openings and the same again (cached); medians`);
  console.log(
    `click to painted body, first opening / click to the list's paint = ${(median(first.map((p) => p.bodyMs)) / median(list)).toFixed(2)} (${ms(first.map((p) => p.bodyMs))} ms / ${ms(list)} ms)`,
  );
  console.log(
    `click to painted body, cached / click to the list's paint = ${(median(again.map((p) => p.bodyMs)) / median(list)).toFixed(2)} (${ms(again.map((p) => p.bodyMs))} ms / ${ms(list)} ms)`,
  );
  const frameCounts = (paints: ClickPaint[], pick: (paint: ClickPaint) => number) =>
    `median ${median(paints.map(pick))}, ${paints.map(pick).join(" ")}`;
  console.log(
    `animation frames from the click to the painted body, opened before: ${frameCounts(again, (p) => p.bodyFrames)}; to the list's paint: ${frameCounts(again, (p) => p.listFrames)}`,
  );
  console.log(
    `animation frames from the click to the painted body, first opening: ${frameCounts(first, (p) => p.bodyFrames)}; to the list's paint: ${frameCounts(first, (p) => p.listFrames)}`,
  );
  console.log(
    `  of which frames to the message's header in the pane: opened before ${frameCounts(again, (p) => p.headerFrames)}; first opening ${frameCounts(first, (p) => p.headerFrames)}`,
  );
  console.log(
    `  of which frames before the frame's first height report: first ${median(first.map((p) => p.reportFrames))}, cached ${median(again.map((p) => p.reportFrames))}; click to the frame's load event, cached: ${ms(again.map((p) => p.loadMs ?? NaN))} ms`,
  );
  console.log(`  ${describeProcesses(late.processes).join("; ")}`);
  if (lostAnswers.length) console.log(`answers lost and openings tried again: ${lostAnswers.length}`);
  if (programRestarted)
    console.log(
      "  a web process ended on the way and the program started again: the memory figures below compare different processes",
    );
  console.log(
    `memory after ${OPENED} messages / after ${EARLY}, distinct physical pages = ${(late.distinctKiB / early.distinctKiB).toFixed(3)} (${mib(late.distinctKiB)} / ${mib(early.distinctKiB)})`,
  );
  console.log(
    `web process anonymous memory after ${OPENED} messages / after ${EARLY} = ${(webAnonymousKiB(late) / webAnonymousKiB(early)).toFixed(3)} (${mib(webAnonymousKiB(late))} / ${mib(webAnonymousKiB(early))})`,
  );
  console.log(
    `memory after ${OPENED} messages / after ${EARLY}, PSS = ${(late.pssKiB / early.pssKiB).toFixed(3)} (${mib(late.pssKiB)} / ${mib(early.pssKiB)})`,
  );
  await new Promise((settle) => setTimeout(settle, REST_MS));
  const rested = memory();
  console.log(
    `memory ${REST_MS / 1000} s later / after ${EARLY}, distinct physical pages = ${(rested.distinctKiB / early.distinctKiB).toFixed(3)} (${mib(rested.distinctKiB)}), web process anonymous ${(webAnonymousKiB(rested) / webAnonymousKiB(early)).toFixed(3)}; ${describeProcesses(rested.processes).join("; ")}`,
  );
  // Pressure on the script heap: a burst of short-lived allocations makes the engine collect in
  // full; what memory comes back after it (and the allocator's return of free pages) was garbage.
  await driven.session.executeAsync(`let sum = 0;
    for (let i = 0; i < 64; i++) sum += new Array(1 << 19).fill(i).length;
    setTimeout(() => done(sum), 0);`);
  await new Promise((settle) => setTimeout(settle, REST_MS));
  const pressed = memory();
  console.log(
    `memory after a burst of garbage and ${REST_MS / 1000} s / after ${EARLY}, distinct physical pages = ${(pressed.distinctKiB / early.distinctKiB).toFixed(3)} (${mib(pressed.distinctKiB)}), web process anonymous ${(webAnonymousKiB(pressed) / webAnonymousKiB(early)).toFixed(3)}; ${describeProcesses(pressed.processes).join("; ")}`,
  );
} finally {
  await driven.stop();
  await service.stop();
}
