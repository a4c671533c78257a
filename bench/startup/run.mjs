#!/usr/bin/env node
// Start-up benchmark: the real executable against a bare WebKitGTK window (bench/startup/
// bare_webview.cpp), run alternately. Reports the time to the first painted frame of the page and
// the memory (PSS) of all processes (host, web and network processes) as ratios over several runs.
// Needs a display and a session bus: run it under `xvfb-run -a dbus-run-session --`.
import { spawn } from "node:child_process";
import { mkdtempSync, readdirSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

const [program = "build/orvanta-mail", bare = "build/bench/bare-webview", runs = "7"] = process.argv.slice(2);
const settleMs = 1500;

function children(pid) {
  const result = [];
  for (const entry of readdirSync("/proc")) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, "utf8");
      const parent = Number(stat.slice(stat.lastIndexOf(")") + 2).split(" ")[1]);
      if (parent === pid) result.push(Number(entry));
    } catch {
      // the process ended meanwhile
    }
  }
  return result;
}

function treePssKiB(pid) {
  let total = 0;
  const pending = [pid];
  while (pending.length) {
    const next = pending.pop();
    try {
      const rollup = readFileSync(`/proc/${next}/smaps_rollup`, "utf8");
      total += Number(/^Pss:\s+(\d+)/m.exec(rollup)?.[1] ?? 0);
    } catch {
      continue;
    }
    pending.push(...children(next));
  }
  return total;
}

function measure(binary) {
  return new Promise((resolve, reject) => {
    const home = mkdtempSync(join(tmpdir(), "orvanta-bench-"));
    const child = spawn(binary, [], {
      stdio: ["ignore", "ignore", "pipe"],
      env: { ...process.env, ORVANTA_TRACE_STARTUP: "1", XDG_DATA_HOME: join(home, "d"), XDG_CACHE_HOME: join(home, "c") },
    });
    let stderr = "";
    const timer = setTimeout(() => {
      child.kill("SIGKILL");
      reject(new Error(`${binary}: no first paint within 30 s\n${stderr}`));
    }, 30_000);
    child.stderr.on("data", (chunk) => {
      stderr += chunk;
      const match = /first-paint ([\d.]+)/.exec(stderr);
      if (!match || child.firstPaint) return;
      child.firstPaint = Number(match[1]);
      setTimeout(() => {
        const pssKiB = treePssKiB(child.pid);
        clearTimeout(timer);
        child.kill("SIGTERM");
        child.on("exit", () => {
          rmSync(home, { recursive: true, force: true });
          resolve({ firstPaintMs: child.firstPaint, pssKiB });
        });
      }, settleMs);
    });
  });
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const results = { program: [], bare: [] };
await measure(bare); // warm the file cache so that the first measured run is not an outlier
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
const memory = summary("pssKiB");
console.log(`runs: ${runs} of each, alternating`);
console.log(`first painted frame: program/bare = ${time.ratio.toFixed(2)} (medians ${time.programValue.toFixed(0)} ms / ${time.bareValue.toFixed(0)} ms)`);
console.log(`memory of all processes (PSS): program/bare = ${memory.ratio.toFixed(2)} (medians ${(memory.programValue / 1024).toFixed(0)} MiB / ${(memory.bareValue / 1024).toFixed(0)} MiB)`);
