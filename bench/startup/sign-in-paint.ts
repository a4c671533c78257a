// Sign-in screen and mailbox cache start-up figures of the real program. Run under a display and a
// session bus, from the repository root:
//   xvfb-run -a -s "-screen 0 1920x1080x24" dbus-run-session -- \
//     node --import tsx bench/startup/sign-in-paint.ts [program] [bare web view] [runs]
// 1. First painted frame after the page load ("first-paint" on standard error, counted from process
//    start), program against the bare web view, started alternately: medians, ratio and spread.
// 2. Through WebDriver: from the session request (which includes the driver starting the program)
//    to the sign-in form in the document with a frame drawn after it, and the same moment counted
//    inside the page from its navigation start.
// 3. Reading the mailbox cache at start for 1, 5 and 10 signed-in accounts whose records are full
//    (each trimmed to its share of the cache budget), timed inside the page after a reload.
import { resolve } from "node:path";
import { buildServiceProbe } from "../../e2e/shared/service-probe.ts";
import type { HydrationTiming, SeedSizes } from "../../e2e/shared/service-probe-types.ts";
import { Program, type Session } from "../../e2e/webkit/webdriver.ts";
import { describeCompositing } from "../compositing/policy.mjs";
import { whenInDocument } from "../page/document-wait.ts";
import { describe } from "./series.mjs";
import { measure, warmUp } from "./trace-startup.mjs";

const [program = "build/orvanta-mail", bare = "build/bench/bare-webview", runsText = "7"] = process.argv.slice(2);
const runs = Number(runsText);
const binary = resolve(program);

const ms = (value: number) => `${value.toFixed(0)} ms`;
const series = (name: string, values: number[]) => {
  const { median, low, high, spread } = describe(values);
  const spreadText = spread === null ? "" : `, spread highest/lowest ${spread.toFixed(2)}`;
  console.log(`  ${name}: median ${ms(median)}, lowest ${ms(low)}, highest ${ms(high)}${spreadText}`);
  return median;
};

interface FormTimes {
  /** Inside the page, from its navigation start. */
  inDocument: number;
  /** The first animation frame after that: the frame that draws the form. */
  drawn: number;
  /** The animation frame after the one that drew the form. */
  nextFrame: number;
  firstContentfulPaint: number | null;
}

const formTimes = `
  const times = {};
  whenInDocument(() => document.getElementById("desktop-email") !== null, () => {
    times.inDocument = performance.now();
    requestAnimationFrame(() => {
      times.drawn = performance.now();
      requestAnimationFrame(() => {
        times.nextFrame = performance.now();
        const paint = performance.getEntriesByName("first-contentful-paint")[0];
        times.firstContentfulPaint = paint ? paint.startTime : null;
        done(times);
      });
    });
  });
  ${whenInDocument}`;

async function signInPaint(): Promise<void> {
  const traced = { program: [] as number[], bare: [] as number[] };
  await warmUp([bare, binary, bare, binary]); // file cache and shader cache
  for (let run = 0; run < runs; run++) {
    traced.bare.push((await measure(bare, { settleMs: 0 })).firstPaintMs);
    const start = await measure(binary, { settleMs: 0 });
    if (run === 0) console.log(describeCompositing(start.compositing));
    traced.program.push(start.firstPaintMs);
  }
  console.log(`first painted frame after the page load, from process start (${runs} runs of each, alternating):`);
  const programMedian = series("program", traced.program);
  const bareMedian = series("bare web view", traced.bare);
  console.log(`  program/bare = ${(programMedian / bareMedian).toFixed(2)}`);

  const wall: number[] = [];
  const forms: FormTimes[] = [];
  for (let run = 0; run < runs; run++) {
    const started = performance.now();
    const driven = await Program.start(binary);
    try {
      const times = await driven.session.executeAsync<FormTimes>(formTimes);
      // The answer comes one frame after the drawing frame: that frame's wait is not counted.
      wall.push(performance.now() - started - (times.nextFrame - times.drawn));
      forms.push(times);
    } finally {
      await driven.stop();
    }
  }
  console.log(`sign-in form through WebDriver (${runs} runs; inside the page from its navigation start):`);
  series(
    "form in the document",
    forms.map((times) => times.inDocument),
  );
  const drawnMedian = series(
    "frame that draws it",
    forms.map((times) => times.drawn),
  );
  series(
    "first contentful paint entry",
    forms.map((times) => times.firstContentfulPaint ?? NaN),
  );
  series(
    "the frame after it",
    forms.map((times) => times.nextFrame),
  );
  const wallMedian = series("session request -> frame that draws it (includes the driver starting the program)", wall);
  console.log(
    `  as ratios to the program's traced first paint: drawn in the page ${(drawnMedian / programMedian).toFixed(2)}, session request ${(wallMedian / programMedian).toFixed(2)}`,
  );
}

// Larger than any record may be, so the cache trims each one to its limit when it writes it.
const fullRecord: SeedSizes = {
  lists: 48,
  messagesPerList: 50,
  previewChars: 200,
  bodies: 40,
  bodyChars: 60_000,
  photoChars: 20_000,
};

async function storedRecordChars(page: Session): Promise<number[]> {
  return page.execute<number[]>(`
    return Object.keys(localStorage).filter((key) => key.startsWith("orvanta.desktop.mailcache.v1:"))
      .map((key) => localStorage.getItem(key).length);`);
}

async function hydration(): Promise<void> {
  const probe = await buildServiceProbe();
  const started = await Program.start(binary);
  const page = started.session;
  const medians = new Map<number, { hydrate: number; accounts: number }>();
  try {
    await page.waitFor("return document.getElementById('root')?.childElementCount > 0");
    console.log(`mailbox cache read at start, full records (${runs} reloads each; times inside the page):`);
    for (const accounts of [1, 5, 10]) {
      await page.execute("localStorage.clear()");
      await page.refresh();
      await page.execute(probe);
      await page.execute("return window.__orvantaServiceProbe.seedFullRecords(arguments[0], arguments[1])", accounts, {
        ...fullRecord,
      });
      const chars = await storedRecordChars(page);
      const timings: HydrationTiming[] = [];
      for (let run = 0; run < runs; run++) {
        await page.refresh();
        await page.execute(probe);
        timings.push(await page.execute<HydrationTiming>("return window.__orvantaServiceProbe.timeHydration()"));
      }
      const total = chars.reduce((sum, length) => sum + length, 0);
      console.log(
        `  ${accounts} account(s): ${chars.length} records, ${total} characters stored (${Math.max(...chars)} the largest), ${timings[0].lists} lists in the active one`,
      );
      medians.set(accounts, {
        hydrate: series(
          "active account's cache",
          timings.map((timing) => timing.hydrateMs),
        ),
        accounts: series(
          "every account's summary (reads the other records)",
          timings.map((timing) => timing.accountsMs),
        ),
      });
    }
  } finally {
    await started.stop();
  }
  // The page clock counts whole milliseconds, so the summaries of one account alone read 0: the
  // ratios are of the active account's read and of both reads together (what a starting mail view does).
  const one = medians.get(1)!;
  for (const [accounts, median] of medians) {
    const both = (median.hydrate + median.accounts) / (one.hydrate + one.accounts);
    console.log(
      `  ${accounts} vs 1 account: active account's cache ${(median.hydrate / one.hydrate).toFixed(2)}, both reads ${both.toFixed(2)}`,
    );
  }
}

await signInPaint();
await hydration();
