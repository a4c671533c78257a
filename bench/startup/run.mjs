#!/usr/bin/env node
// Start-up benchmark: the real executable against a bare WebKitGTK window (bench/startup/
// bare_webview.cpp), run alternately. Reports the time to the first painted frame of the page, the
// CPU time of each process at that frame and the memory of all processes (host, web and network
// processes; PSS and distinct physical pages) as ratios over several runs. Reading page frame
// numbers needs root.
// Needs a display and a session bus: run it under `xvfb-run -a dbus-run-session --`.
import { describeCompositing } from "../compositing/policy.mjs";
import { compareCpu } from "./process-cpu.mjs";
import { median } from "./series.mjs";
import { measure, warmUp } from "./trace-startup.mjs";

const [program = "build/orvanta-mail", bare = "build/bench/bare-webview", runs = "7"] = process.argv.slice(2);

const results = { program: [], bare: [] };
await warmUp([bare, program, bare, program]); // file cache and shader cache, so that no measured run pays for them
for (let run = 0; run < Number(runs); run++) {
  results.bare.push(await measure(bare));
  results.program.push(await measure(program));
}

const summary = (key) => {
  const programValue = median(results.program.map((r) => r[key]));
  const bareValue = median(results.bare.map((r) => r[key]));
  return { programValue, bareValue, ratio: programValue / bareValue };
};
const time = summary("firstPaintMs");
const loadStart = summary("loadStartedMs");
const memory = summary("pssKiB");
const pages = summary("distinctKiB");
console.log(describeCompositing(results.program[0].compositing));
console.log(`runs: ${runs} of each, alternating`);
console.log(
  `first painted frame: program/bare = ${time.ratio.toFixed(2)} (medians ${time.programValue.toFixed(0)} ms / ${time.bareValue.toFixed(0)} ms)`,
);
console.log(
  `  of which the host's way to the page's load start: program/bare = ${loadStart.ratio.toFixed(2)} (medians ${loadStart.programValue.toFixed(0)} ms / ${loadStart.bareValue.toFixed(0)} ms)`,
);
console.log(
  "CPU time (utime+stime, 10 ms ticks) at the first painted frame, program/bare, medians [lowest to highest]:",
);
for (const line of compareCpu(
  results.program.map((r) => r.cpu),
  results.bare.map((r) => r.cpu),
))
  console.log(`  ${line}`);
const mib = (kib) => `${(kib / 1024).toFixed(0)} MiB`;
console.log(
  `memory of all processes (PSS): program/bare = ${memory.ratio.toFixed(2)} (medians ${mib(memory.programValue)} / ${mib(memory.bareValue)})`,
);
console.log(
  `memory of all processes (distinct physical pages): program/bare = ${pages.ratio.toFixed(2)} (medians ${mib(pages.programValue)} / ${mib(pages.bareValue)})`,
);
