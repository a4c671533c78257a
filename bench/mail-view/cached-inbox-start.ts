// Cold starts of the real program to its cached inbox, against the bare web view's start to its
// first paint: the time, the CPU time of each process at that moment, and the memory of all
// processes with the inbox shown. The team account shows 50 rows a page. One sign-in through
// WebDriver fills a fresh data home's mailbox cache; each measured start reuses that data home. The
// program runs under WebDriver (the only way into its page): the frame that shows the rows is timed
// in the page and counted from the program's process start (read from /proc, 10 ms steps); the
// service holds back every list read meanwhile, so the rows painted are the cached ones. The bare
// web view is timed by its own first-paint trace.
import { readFileSync } from "node:fs";
import { MailService } from "../../e2e/shared/mail-service.ts";
import { team } from "../../e2e/shared/sign-in-scenarios.ts";
import { Program } from "../../e2e/webkit/webdriver.ts";
import { whenInDocument } from "../page/document-wait.ts";
import { parseStat, TICK_MS, treeCpu } from "../startup/process-cpu.mjs";
import { treeMemory } from "../startup/process-memory.mjs";
import { measure, warmUp } from "../startup/trace-startup.mjs";
import { programPid, signInThroughForm } from "./driven-program.ts";
import { servicePort } from "./service-port.ts";

export const INBOX_ROWS = 50;
const SETTLE_MS = 1500;

/** Wall-clock time (ms since the epoch) at which process `pid` started. */
function processStartEpochMs(pid: number): number {
  const { startTicks } = parseStat(readFileSync(`/proc/${pid}/stat`, "utf8"));
  const uptimeMs = Number(readFileSync("/proc/uptime", "utf8").split(" ")[0]) * 1000;
  return Date.now() - (uptimeMs - startTicks * TICK_MS);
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
  /** The entry script's own mark as it starts to run (null: a build without it). */
  entryScriptStartMs: number | null;
  scriptEvaluatedMs: number;
  firstContentfulPaintMs: number | null;
  /** When the rows came into the document (the observer's look right after the change). */
  rowsMs: number;
}

// Where the start's time goes: the host and web process up to the navigation, the entry page
// arriving, its script received and starting to run, running, and from there to the painted rows.
// Resource timing has no entries for the local scheme's files, so the script's arrival is the
// moment it starts to run: the entry script's first statement sets the mark.
export const phases: Record<string, (paint: InboxPaint, startEpochMs: number) => number | null> = {
  "process start to navigation start": (p, start) => p.timeOriginEpochMs - start,
  "navigation start to the entry page received": (p) => p.entryPageMs,
  "to the script received and starting to run (its orvanta:entry-start mark)": (p) =>
    p.entryScriptStartMs === null ? null : p.entryScriptStartMs - p.entryPageMs,
  "to the script run (DOMContentLoaded)": (p) => p.scriptEvaluatedMs - (p.entryScriptStartMs ?? p.entryPageMs),
  "to the rows in the document": (p) => p.rowsMs - p.scriptEvaluatedMs,
  "to the next animation frame (the painted rows)": (p) => p.paintedEpochMs - p.timeOriginEpochMs - p.rowsMs,
};

const inboxPaint = `
  const wanted = arguments[0];
  const rows = document.getElementsByClassName("email-row");
  const alreadyShown = rows.length >= wanted;
  whenInDocument(() => rows.length >= wanted, (shown) => {
    if (!shown) return done(null);
    const rowsMs = performance.now();
    const navigation = performance.getEntriesByType("navigation")[0];
    const entryStart = performance.getEntriesByName("orvanta:entry-start", "mark")[0];
    const contentful = performance.getEntriesByName("first-contentful-paint")[0];
    requestAnimationFrame(() => done({
      paintedEpochMs: performance.timeOrigin + performance.now(), rows: rows.length, alreadyShown,
      timeOriginEpochMs: performance.timeOrigin,
      entryPageMs: navigation.responseEnd,
      entryScriptStartMs: entryStart ? entryStart.startTime : null,
      scriptEvaluatedMs: navigation.domContentLoadedEventEnd,
      firstContentfulPaintMs: contentful ? contentful.startTime : null,
      rowsMs,
    }));
  });
  ${whenInDocument}`;

async function fillCache(binary: string): Promise<string> {
  const driven = await Program.start(binary);
  try {
    const page = driven.session;
    await signInThroughForm(page, team, INBOX_ROWS);
    await page.waitFor(
      "return Object.keys(localStorage).some((key) => key.startsWith('orvanta.desktop.mailcache.v1:'))",
      30_000,
    );
  } finally {
    await driven.stop();
  }
  return driven.dataHome;
}

type CpuSample = Record<string, number>;
interface ProcessShare {
  name: string;
  distinctKiB: number;
  anonymousKiB: number;
}

/** The measured starts; the bare window's series are empty when it was not run. */
export interface InboxStarts {
  runs: number;
  /** Process start to the painted inbox (program) or to the first paint (bare), ms. */
  startMs: { program: number[]; bare: number[] };
  bareLoadStartMs: number[];
  /** Starts whose rows were already shown when the page was first looked at. */
  upperBounds: number;
  phaseMs: Map<string, number[]>;
  contentfulPaintMs: number[];
  /**
   * Process start to the page's first contentful paint, ms. The first render holds the cached rows
   * and nothing before it draws content, so this is the frame with the rows, timed by WebKit itself
   * rather than from WebDriver's first look.
   */
  contentfulStartMs: number[];
  /** CPU time by process at the painted inbox (program) or at the first paint (bare). */
  cpu: { program: CpuSample[]; bare: CpuSample[] };
  memory: { program: number[]; bare: number[]; programPss: number[]; barePss: number[] };
  lastProcesses: { program: ProcessShare[]; bare: ProcessShare[] };
}

/**
 * `runs` alternating starts of the program (and of `bare` when given), after one warm-up start of
 * each, against the stand-in on the program's port.
 */
export async function measureInboxStarts(binary: string, bare: string | null, runs: number): Promise<InboxStarts> {
  const result: InboxStarts = {
    runs,
    startMs: { program: [], bare: [] },
    bareLoadStartMs: [],
    upperBounds: 0,
    phaseMs: new Map(Object.keys(phases).map((name) => [name, []])),
    contentfulPaintMs: [],
    contentfulStartMs: [],
    cpu: { program: [], bare: [] },
    memory: { program: [], bare: [], programPss: [], barePss: [] },
    lastProcesses: { program: [], bare: [] },
  };
  const service = await MailService.start(servicePort);
  try {
    const dataHome = await fillCache(binary);
    // From here on the service never answers a list read: rows that paint come from the cache.
    await service.fault({ path: "/api/mail/messages*", hang: true });
    if (bare) await warmUp([bare, bare]);
    for (let run = 0; run < runs + 1; run++) {
      const base = bare ? await measure(bare, { settleMs: SETTLE_MS }) : null;
      const driven = await Program.start(binary, { dataHome });
      try {
        const pid = programPid(driven);
        const startEpoch = processStartEpochMs(pid);
        const painted = await driven.session.executeAsync<InboxPaint | null>(inboxPaint, INBOX_ROWS);
        if (painted === null) throw new Error("the cached inbox did not show within 30 s");
        const cpu = treeCpu(pid);
        await new Promise((done) => setTimeout(done, SETTLE_MS));
        const used = treeMemory(pid);
        if (run === 0) continue; // the first start warms the shader and file caches of the program
        result.startMs.program.push(painted.paintedEpochMs - startEpoch);
        for (const [name, phase] of Object.entries(phases)) {
          const ms = phase(painted, startEpoch);
          if (ms !== null) result.phaseMs.get(name)!.push(ms);
        }
        if (painted.firstContentfulPaintMs !== null) {
          result.contentfulPaintMs.push(painted.firstContentfulPaintMs);
          result.contentfulStartMs.push(painted.timeOriginEpochMs - startEpoch + painted.firstContentfulPaintMs);
        }
        if (painted.alreadyShown) result.upperBounds += 1;
        result.cpu.program.push(cpu);
        result.memory.program.push(used.distinctKiB);
        result.memory.programPss.push(used.pssKiB);
        result.lastProcesses.program = used.processes;
        if (base) {
          result.startMs.bare.push(base.firstPaintMs);
          result.bareLoadStartMs.push(base.loadStartedMs);
          result.cpu.bare.push(base.cpu);
          result.memory.bare.push(base.distinctKiB);
          result.memory.barePss.push(base.pssKiB);
          result.lastProcesses.bare = base.processes;
        }
      } finally {
        await driven.stop();
      }
    }
  } finally {
    await service.stop();
  }
  return result;
}
