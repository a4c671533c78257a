// Cold start to the cached inbox of the real program against the bare web view's start to its
// first paint, and the memory of all processes with that inbox shown. Run under a display and a
// session bus, from the repository root (the program talks to the stand-in on port 8731):
//   xvfb-run -a -s "-screen 0 1920x1080x24" dbus-run-session -- \
//     node --import tsx bench/mail-view/inbox-start.ts [program] [bare web view] [runs]
// The team account shows 50 rows a page. One sign-in through WebDriver fills a fresh data home's mailbox cache; each measured start reuses
// that data home. The program runs under WebDriver (the only way into its page): the frame that
// shows the rows is timed in the page and counted from the program's process start (read from
// /proc, 10 ms steps); the service holds back every list read meanwhile, so the rows painted are the
// cached ones. The bare web view is timed by its own first-paint trace.
import { readFileSync } from "node:fs";
import { resolve } from "node:path";
import { MailService } from "../../e2e/shared/mail-service.ts";
import { team } from "../../e2e/shared/sign-in-scenarios.ts";
import { Program } from "../../e2e/webkit/webdriver.ts";
import { describeProcesses, treeMemory } from "../startup/process-memory.mjs";
import { programPid, signInThroughForm } from "./driven-program.ts";
import { measure, median, warmUp } from "../startup/trace-startup.mjs";

const [program = "build/orvanta-mail", bare = "build/bench/bare-webview", runsText = "5"] = process.argv.slice(2);
const runs = Number(runsText);
const binary = resolve(program);
const INBOX_ROWS = 50;
const SETTLE_MS = 1500;
const CLOCK_TICKS_PER_SECOND = 100;

/** Wall-clock time (ms since the epoch) at which process `pid` started. */
function processStartEpochMs(pid: number): number {
  const stat = readFileSync(`/proc/${pid}/stat`, "utf8");
  const startTicks = Number(stat.slice(stat.lastIndexOf(")") + 2).split(" ")[19]);
  const uptimeSeconds = Number(readFileSync("/proc/uptime", "utf8").split(" ")[0]);
  return Date.now() - (uptimeSeconds - startTicks / CLOCK_TICKS_PER_SECOND) * 1000;
}

interface InboxPaint {
  /** Epoch ms of the animation frame after the rows were in the document. */
  paintedEpochMs: number;
  rows: number;
  /** The rows were already there when the script first ran: the time is an upper bound. */
  alreadyShown: boolean;
  /** Epoch ms at which the page's navigation started. */
  timeOriginEpochMs: number;
  /** Page milestones in ms from the navigation start (the page's own timing records). */
  entryPageMs: number;
  scriptMs: number;
  scriptEvaluatedMs: number;
  firstContentfulPaintMs: number | null;
  /** When the check first saw the rows in the document (it looks every 2 ms). */
  rowsMs: number;
}

// Where the start's time goes: the host and web process up to the navigation, the entry page and
// its script arriving, the script running, and from there to the painted rows.
const phases = {
  "process start to navigation start": (p: InboxPaint, start: number) => p.timeOriginEpochMs - start,
  "navigation start to the entry page received": (p: InboxPaint) => p.entryPageMs,
  "to the script received": (p: InboxPaint) => p.scriptMs - p.entryPageMs,
  "to the script run (DOMContentLoaded)": (p: InboxPaint) => p.scriptEvaluatedMs - p.scriptMs,
  "to the rows in the document": (p: InboxPaint) => p.rowsMs - p.scriptEvaluatedMs,
  "to the next animation frame (the painted rows)": (p: InboxPaint) => p.paintedEpochMs - p.timeOriginEpochMs - p.rowsMs,
};

const inboxPaint = `
  const wanted = arguments[0];
  let first = true;
  const check = () => {
    const rows = document.querySelectorAll(".email-row").length;
    if (rows < wanted) { first = false; return setTimeout(check, 2); }
    const alreadyShown = first;
    const rowsMs = performance.now();
    const navigation = performance.getEntriesByType("navigation")[0];
    const script = performance.getEntriesByType("resource").find((entry) => entry.name.endsWith(".js"));
    const contentful = performance.getEntriesByName("first-contentful-paint")[0];
    requestAnimationFrame(() => done({
      paintedEpochMs: performance.timeOrigin + performance.now(), rows, alreadyShown,
      timeOriginEpochMs: performance.timeOrigin,
      entryPageMs: navigation.responseEnd,
      scriptMs: script ? script.responseEnd : navigation.responseEnd,
      scriptEvaluatedMs: navigation.domContentLoadedEventEnd,
      firstContentfulPaintMs: contentful ? contentful.startTime : null,
      rowsMs,
    }));
  };
  check();`;

async function fillCache(): Promise<string> {
  const driven = await Program.start(binary);
  try {
    const page = driven.session;
    await signInThroughForm(page, team, INBOX_ROWS);
    await page.waitFor("return Object.keys(localStorage).some((key) => key.startsWith('orvanta.desktop.mailcache.v1:'))", 30_000);
  } finally {
    await driven.stop();
  }
  return driven.dataHome;
}

const service = await MailService.start(8731);
try {
  const dataHome = await fillCache();
  // From here on the service never answers a list read: rows that paint come from the cache.
  await service.fault({ path: "/api/mail/messages*", hang: true });
  await warmUp([bare, bare]);
  const startup = { program: [] as number[], bare: [] as number[], upperBounds: 0 };
  const phaseTimes = new Map<string, number[]>(Object.keys(phases).map((name) => [name, []]));
  let lastProgramProcesses: { name: string; distinctKiB: number; anonymousKiB: number }[] = [];
  let lastBareProcesses = lastProgramProcesses;
  const contentfulPaints: number[] = [];
  const bareLoadStarts: number[] = [];
  const memory = { program: [] as number[], bare: [] as number[], programPss: [] as number[], barePss: [] as number[] };
  for (let run = 0; run < runs + 1; run++) {
    const base = await measure(bare, { settleMs: SETTLE_MS });
    const driven = await Program.start(binary, { dataHome });
    try {
      const startEpoch = processStartEpochMs(programPid(driven));
      const painted = await driven.session.executeAsync<InboxPaint>(inboxPaint, INBOX_ROWS);
      await new Promise((done) => setTimeout(done, SETTLE_MS));
      const used = treeMemory(programPid(driven));
      if (run === 0) continue; // the first start warms the shader and file caches of the program
      startup.bare.push(base.firstPaintMs);
      bareLoadStarts.push(base.loadStartedMs);
      startup.program.push(painted.paintedEpochMs - startEpoch);
      for (const [name, phase] of Object.entries(phases)) phaseTimes.get(name)!.push(phase(painted, startEpoch));
      if (painted.firstContentfulPaintMs !== null) contentfulPaints.push(painted.firstContentfulPaintMs);
      lastProgramProcesses = used.processes;
      lastBareProcesses = base.processes;
      if (painted.alreadyShown) startup.upperBounds += 1;
      memory.bare.push(base.distinctKiB);
      memory.barePss.push(base.pssKiB);
      memory.program.push(used.distinctKiB);
      memory.programPss.push(used.pssKiB);
    } finally {
      await driven.stop();
    }
  }
  const ratio = (a: number[], b: number[]) => (median(a) / median(b)).toFixed(2);
  const mib = (kib: number[]) => `${(median(kib) / 1024).toFixed(0)} MiB`;
  console.log(`runs: ${runs} of each, alternating (after one warm-up start each)`);
  console.log(
    `cold start to the painted cached inbox (${INBOX_ROWS} rows) / bare start to first paint = ${ratio(startup.program, startup.bare)}` +
      ` (medians ${median(startup.program).toFixed(0)} ms / ${median(startup.bare).toFixed(0)} ms; rows already shown when first looked at: ${startup.upperBounds} of ${runs})`,
  );
  console.log(`memory with the inbox shown, distinct physical pages: program/bare = ${ratio(memory.program, memory.bare)} (${mib(memory.program)} / ${mib(memory.bare)})`);
  console.log("where the program's start goes (medians):");
  for (const [name, times] of phaseTimes) console.log(`  ${name}: ${median(times).toFixed(0)} ms`);
  console.log(`  (the bare window: process start to its page's load start ${median(bareLoadStarts).toFixed(0)} ms, to its first paint ${median(startup.bare).toFixed(0)} ms)`);
  console.log(`  (the page's first contentful paint, from navigation start: ${contentfulPaints.length ? `${median(contentfulPaints).toFixed(0)} ms` : "not recorded"})`);
  console.log(`memory by process, last run: program: ${describeProcesses(lastProgramProcesses).join("; ")}`);
  console.log(`  bare: ${describeProcesses(lastBareProcesses).join("; ")}`);
  console.log(`memory with the inbox shown, PSS: program/bare = ${ratio(memory.programPss, memory.barePss)} (${mib(memory.programPss)} / ${mib(memory.barePss)})`);
} finally {
  await service.stop();
}
