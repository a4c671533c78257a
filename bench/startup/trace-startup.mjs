// One start of a program that prints "first-paint <ms>" on standard error when ORVANTA_TRACE_STARTUP
// is set (the program and the bare web view baseline both do): the time of that first painted
// frame after the page load, and the memory (PSS) of all its processes once it has settled.
import { spawn } from "node:child_process";
import { mkdtempSync, readdirSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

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

/** Starts `binary` with an empty data home; resolves with {firstPaintMs, pssKiB} and ends it. */
export function measure(binary, { settleMs = 1500 } = {}) {
  return new Promise((resolve, reject) => {
    const home = mkdtempSync(join(tmpdir(), "orvanta-bench-"));
    const child = spawn(binary, [], {
      stdio: ["ignore", "ignore", "pipe"],
      env: { ...process.env, ORVANTA_TRACE_STARTUP: "1", XDG_DATA_HOME: join(home, "d"), XDG_CACHE_HOME: join(home, "c") },
    });
    let stderr = "";
    let firstPaintMs;
    const timer = setTimeout(() => {
      child.kill("SIGKILL");
      reject(new Error(`${binary}: no first paint within 30 s\n${stderr}`));
    }, 30_000);
    child.stderr.on("data", (chunk) => {
      stderr += chunk;
      const match = /first-paint ([\d.]+)/.exec(stderr);
      if (!match || firstPaintMs !== undefined) return;
      firstPaintMs = Number(match[1]);
      setTimeout(() => {
        const pssKiB = treePssKiB(child.pid);
        clearTimeout(timer);
        child.kill("SIGTERM");
        child.on("exit", () => {
          rmSync(home, { recursive: true, force: true });
          resolve({ firstPaintMs, pssKiB });
        });
      }, settleMs);
    });
  });
}

export const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

/** Median, lowest and highest of a series, and its spread (highest over lowest; null from 0). */
export function describe(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const [low, high] = [sorted[0], sorted[sorted.length - 1]];
  return { median: median(values), low, high, spread: low > 0 ? high / low : null };
}
