// The main thread's work up to the first frames of a start with a cached inbox, in Chromium with the
// shell double: a Performance trace over CDP (script, style recalculation, layout, paint), the frames
// the page drew until the cached rows were on screen, the elements in the document at each of them,
// and the reads of local storage and JSON parses of the start. Counts and CPU times, never ratios of
// wall time. Run from the repository root against a built interface:
//   node --import tsx bench/mail-view/first-frame.ts [interface folder] [runs]
// The interface must be built against ORVANTA_SERVICE_ORIGIN (default http://127.0.0.1:8731); the
// service double answers there. The service holds back every list read after the sign-in, so the
// rows painted are the cached ones.
import { resolve } from "node:path";
import type { CDPSession, Page } from "playwright-core";
import { launchBrowser, serviceCarrier } from "../../e2e/chromium/browser.ts";
import { buildShellDouble } from "../../e2e/chromium/bundles.ts";
import { serveStatic } from "../../e2e/chromium/static-server.ts";
import { MailService } from "../../e2e/shared/mail-service.ts";
import { builtServiceOrigin } from "../../e2e/shared/service-probe.ts";

const [dist = "build/ui-dist", runsText = "3"] = process.argv.slice(2);
const runs = Number(runsText);
const team = { email: "team@orvanta-demo.test", password: "team-demo-pass" };
// Storage reads and parses are counted up to this long after the rows: the first write-back of the
// cache (on an idle callback, within 2 s) falls inside it.
const COUNT_AFTER_ROWS_MS = 3000;

interface FrameRecord {
  ms: number;
  elements: number;
  rows: number;
  spinner: boolean;
}

interface StartRecord {
  frames: FrameRecord[];
  storageReads: Record<string, number>;
  parses: { count: number; chars: number };
}

// Before the page's scripts: a frame record at every animation frame until the rows have been shown
// for a few frames, and a count of every storage read and JSON parse of the page.
const probe = `(() => {
  const record = { frames: [], storageReads: {}, parses: { count: 0, chars: 0 } };
  window.__firstFrames = record;
  const getItem = Storage.prototype.getItem;
  Storage.prototype.getItem = function (key) {
    record.storageReads[key] = (record.storageReads[key] || 0) + 1;
    return getItem.call(this, key);
  };
  const parse = JSON.parse;
  JSON.parse = function (text, reviver) {
    record.parses.count += 1;
    record.parses.chars += String(text).length;
    return parse.call(this, text, reviver);
  };
  let afterRows = 0;
  const frame = () => {
    const rows = document.querySelectorAll(".email-row").length;
    if (document.getElementById("root")?.firstChild) {
      record.frames.push({ ms: performance.now(), elements: document.getElementsByTagName("*").length, rows,
        spinner: document.querySelector(".email-list__loading") !== null });
    }
    if (rows > 0 && afterRows === 0) performance.mark("rows-frame");
    if (rows > 0) afterRows += 1;
    if (afterRows < 3) requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);
})();`;

interface TraceEvent {
  name: string;
  ph: string;
  ts: number;
  dur?: number;
  tdur?: number;
  pid: number;
  tid: number;
  cat: string;
  args?: Record<string, unknown> & { data?: Record<string, unknown>; elementCount?: number };
}

async function traced(client: CDPSession, run: () => Promise<void>): Promise<TraceEvent[]> {
  const events: TraceEvent[] = [];
  // The protocol types trace events as loose records; these are the members read here.
  client.on("Tracing.dataCollected", ({ value }) => events.push(...(value as unknown as TraceEvent[])));
  const done = new Promise<void>((ready) => client.once("Tracing.tracingComplete", () => ready()));
  await client.send("Tracing.start", {
    transferMode: "ReportEvents",
    traceConfig: {
      includedCategories: [
        "devtools.timeline",
        "disabled-by-default-devtools.timeline",
        "blink.user_timing",
        "v8.execute",
        "loading",
      ],
    },
  });
  await run();
  await client.send("Tracing.end");
  await done;
  return events;
}

// Top-level tasks of the main thread by kind; `tdur` is the thread's CPU time, in microseconds.
const kinds: Record<string, string> = {
  EvaluateScript: "script",
  "v8.compile": "script",
  "v8.compileModule": "script",
  FunctionCall: "script",
  TimerFire: "script",
  FireAnimationFrame: "script",
  EventDispatch: "script",
  RunMicrotasks: "script",
  "v8.run": "script",
  ParseHTML: "parse HTML",
  ParseAuthorStyleSheet: "parse styles",
  UpdateLayoutTree: "style recalculation",
  Layout: "layout",
  PrePaint: "paint",
  Paint: "paint",
  Layerize: "paint",
  UpdateLayer: "paint",
  Commit: "paint",
};

interface WorkSummary {
  /** CPU ms of the main thread by kind of work, from navigation start to the paint of the frame with the rows. */
  cpuMs: Record<string, number>;
  styleRecalculations: number;
  styledElements: number;
  layouts: number;
  laidOutObjects: number;
  paintedImages: number;
  /** Layouts a script forced before its task ended, and the objects they laid out. */
  forcedLayouts: number;
  forcedLayoutObjects: number;
}

function summarize(events: TraceEvent[]): WorkSummary {
  const mark = events.find((event) => event.name === "rows-frame" && event.cat.includes("blink.user_timing"));
  if (!mark) throw new Error("the trace has no rows-frame mark");
  const main = events.find(
    (event) =>
      event.ph === "M" &&
      event.name === "thread_name" &&
      event.pid === mark.pid &&
      event.args?.name === "CrRendererMain",
  );
  const tid = main?.tid ?? mark.tid;
  const start = events.find((event) => event.name === "navigationStart" && event.pid === mark.pid && event.tid === tid);
  const from = start?.ts ?? 0;
  const onThread = (event: TraceEvent) => event.pid === mark.pid && event.tid === tid && event.ph === "X";
  // The frame whose animation callback saw the rows ends with its paint.
  const paint = events
    .filter((event) => onThread(event) && event.name === "Paint" && event.ts > mark.ts)
    .sort((a, b) => a.ts - b.ts)[0];
  const until = paint ? paint.ts + (paint.dur ?? 0) : mark.ts;
  const summary: WorkSummary = {
    cpuMs: {},
    styleRecalculations: 0,
    styledElements: 0,
    layouts: 0,
    laidOutObjects: 0,
    paintedImages: 0,
    forcedLayouts: 0,
    forcedLayoutObjects: 0,
  };
  // Only the outermost of nested events of the same thread counts towards the times.
  let openUntil = -1;
  let openKind = "";
  const onMain = events
    .filter((event) => onThread(event) && event.ts >= from && event.ts <= until)
    .sort((a, b) => a.ts - b.ts);
  for (const event of onMain) {
    const kind = kinds[event.name];
    if (event.name === "UpdateLayoutTree") {
      summary.styleRecalculations += 1;
      summary.styledElements += Number(event.args?.elementCount ?? 0);
    }
    if (event.name === "Layout") {
      const objects = Number((event.args?.beginData as { dirtyObjects?: number } | undefined)?.dirtyObjects ?? 0);
      summary.layouts += 1;
      summary.laidOutObjects += objects;
      if (event.ts < openUntil && openKind === "script") {
        summary.forcedLayouts += 1;
        summary.forcedLayoutObjects += objects;
      }
    }
    if (event.name === "PaintImage") summary.paintedImages += 1;
    if (!kind || event.ts < openUntil) continue;
    openUntil = event.ts + (event.dur ?? 0);
    openKind = kind;
    summary.cpuMs[kind] = (summary.cpuMs[kind] ?? 0) + (event.tdur ?? event.dur ?? 0) / 1000;
  }
  return summary;
}

async function signIn(page: Page, origin: string): Promise<void> {
  await page.goto(`${origin}/favicon.png`);
  await page.evaluate(() => {
    localStorage.clear();
    localStorage.setItem("orvanta.desktop.notifications.onboarded", "1");
  });
  await page.goto(`${origin}/`);
  await page.fill("#desktop-email", team.email);
  await page.fill("#desktop-password", team.password);
  await page.click(".c-auth-stage__panel--login button[type=submit]");
  await page.locator(".email-row").first().waitFor();
  await page.waitForFunction(() =>
    Object.keys(localStorage).some((key) => key.startsWith("orvanta.desktop.mailcache.v1:")),
  );
  // The cached inbox must be the full first page the reload will show.
  await page.waitForTimeout(2500);
}

const service = await MailService.start();
const browser = await launchBrowser(await buildShellDouble(), {
  http: serviceCarrier(builtServiceOrigin, service.origin),
});
const app = await serveStatic(resolve(dist));
try {
  const page = await browser.newPage();
  await signIn(page, app.origin);
  await service.fault({ path: "/api/mail/messages*", hang: true });
  await page.addInitScript({ content: probe });
  const client = await page.context().newCDPSession(page);
  const series = new Map<string, number[]>();
  const note = (name: string, value: number) => series.set(name, [...(series.get(name) ?? []), value]);
  for (let run = 0; run < runs; run++) {
    const events = await traced(client, async () => {
      await page.reload();
      await page.waitForFunction(() => {
        const record = (window as unknown as { __firstFrames?: StartRecord }).__firstFrames;
        return record !== undefined && record.frames.filter((frame) => frame.rows > 0).length >= 3;
      });
    });
    await page.waitForTimeout(COUNT_AFTER_ROWS_MS);
    const start = await page.evaluate(() => (window as unknown as { __firstFrames: StartRecord }).__firstFrames);
    const firstWithRows = start.frames.findIndex((frame) => frame.rows > 0);
    const work = summarize(events);
    note("frames drawn before the rows", firstWithRows);
    note("frames with the spinner", start.frames.filter((frame) => frame.spinner).length);
    note("elements in the first frame", start.frames[0]?.elements ?? 0);
    note("elements in the first frame with the rows", start.frames[firstWithRows]?.elements ?? 0);
    for (const [kind, ms] of Object.entries(work.cpuMs)) note(`CPU ms: ${kind}`, ms);
    note(
      "CPU ms: all",
      Object.values(work.cpuMs).reduce((sum, ms) => sum + ms, 0),
    );
    note("style recalculations", work.styleRecalculations);
    note("elements styled", work.styledElements);
    note("layouts", work.layouts);
    note("layout objects laid out", work.laidOutObjects);
    note("images painted", work.paintedImages);
    note("layouts forced by script", work.forcedLayouts);
    note("layout objects of forced layouts", work.forcedLayoutObjects);
    note(`JSON parses up to ${COUNT_AFTER_ROWS_MS} ms after the rows`, start.parses.count);
    for (const [key, count] of Object.entries(start.storageReads))
      note(`reads of ${key} up to ${COUNT_AFTER_ROWS_MS} ms after the rows`, count);
  }
  const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)]!;
  console.log(
    `${runs} starts with the cached inbox (50 rows), up to the paint of the first frame with the rows; medians [lowest-highest]:`,
  );
  for (const [name, values] of series) {
    const shown = (value: number) => (Number.isInteger(value) ? String(value) : value.toFixed(1));
    console.log(`  ${name}: ${shown(median(values))} [${shown(Math.min(...values))}-${shown(Math.max(...values))}]`);
  }
} finally {
  await Promise.all([browser.close(), app.close(), service.stop()]);
}
