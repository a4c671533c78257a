// Cold start to the cached inbox of the real program against the bare web view's start to its
// first paint: time, CPU time by process and memory of all processes with that inbox shown
// (bench/mail-view/cached-inbox-start.ts says how). Run under a display and a session bus, from the
// repository root, against the stand-in on the port the program is built for:
//   xvfb-run -a -s "-screen 0 1920x1080x24" dbus-run-session -- \
//     node --import tsx bench/mail-view/inbox-start.ts [program] [bare web view] [runs]
import { resolve } from "node:path";
import { compareCpu } from "../startup/process-cpu.mjs";
import { describeProcesses } from "../startup/process-memory.mjs";
import { median } from "../startup/series.mjs";
import { followUsersCompositing } from "../startup/trace-startup.mjs";
import { INBOX_ROWS, measureInboxStarts } from "./cached-inbox-start.ts";

const [program = "build/orvanta-mail", bare = "build/bench/bare-webview", runsText = "5"] = process.argv.slice(2);
const runs = Number(runsText);
const binary = resolve(program);

console.log(await followUsersCompositing(binary));
const starts = await measureInboxStarts(binary, bare, runs);
const ratio = (a: number[], b: number[]) => (median(a) / median(b)).toFixed(2);
const mib = (kib: number[]) => `${(median(kib) / 1024).toFixed(0)} MiB`;
const { startMs, memory } = starts;
console.log(`runs: ${runs} of each, alternating (after one warm-up start each)`);
console.log(
  `cold start to the painted cached inbox (${INBOX_ROWS} rows) / bare start to first paint = ${ratio(startMs.program, startMs.bare)}` +
    ` (medians ${median(startMs.program).toFixed(0)} ms / ${median(startMs.bare).toFixed(0)} ms; rows already shown when first looked at: ${starts.upperBounds} of ${runs})`,
);
const contentfulStart = starts.contentfulStartMs;
console.log(
  contentfulStart.length
    ? `cold start to the page's first contentful paint, the frame with the cached rows / bare start to first paint = ${ratio(contentfulStart, startMs.bare)}` +
        ` (medians ${median(contentfulStart).toFixed(0)} ms / ${median(startMs.bare).toFixed(0)} ms; ${contentfulStart.length} of ${runs} runs recorded it)`
    : "cold start to the page's first contentful paint: not recorded",
);
console.log(
  "CPU time (utime+stime, 10 ms ticks) at the painted inbox / at the bare first paint, program/bare, medians [lowest to highest]:",
);
console.log("  (the program's host also answers WebDriver; the bare window runs without it)");
for (const line of compareCpu(starts.cpu.program, starts.cpu.bare)) console.log(`  ${line}`);
console.log(
  `memory with the inbox shown, distinct physical pages: program/bare = ${ratio(memory.program, memory.bare)} (${mib(memory.program)} / ${mib(memory.bare)})`,
);
console.log("where the program's start goes (medians):");
for (const [name, times] of starts.phaseMs)
  console.log(`  ${name}: ${times.length ? `${median(times).toFixed(0)} ms` : "not recorded"}`);
console.log(
  `  (the bare window: process start to its page's load start ${median(starts.bareLoadStartMs).toFixed(0)} ms, to its first paint ${median(startMs.bare).toFixed(0)} ms)`,
);
const contentful = starts.contentfulPaintMs;
console.log(
  `  (the page's first contentful paint, from navigation start: ${contentful.length ? `${median(contentful).toFixed(0)} ms` : "not recorded"})`,
);
console.log(`memory by process, last run: program: ${describeProcesses(starts.lastProcesses.program).join("; ")}`);
console.log(`  bare: ${describeProcesses(starts.lastProcesses.bare).join("; ")}`);
console.log(
  `memory with the inbox shown, PSS: program/bare = ${ratio(memory.programPss, memory.barePss)} (${mib(memory.programPss)} / ${mib(memory.barePss)})`,
);
