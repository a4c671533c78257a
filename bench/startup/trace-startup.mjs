// One start of a program that prints "load-started <ms>" and "first-paint <ms>" on standard error
// when ORVANTA_TRACE_STARTUP is set (the program and the bare web view baseline both do): the time
// to the page's load start and to the first painted frame after the page load, and the memory of
// all its processes once it has settled.
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { treeMemory } from "./process-memory.mjs";

// One shader cache for every start of a benchmark run (both sides), so that after the warm-up runs
// no side pays for compiling shaders: each start otherwise gets an empty cache home.
const shaderCache = mkdtempSync(join(tmpdir(), "orvanta-bench-shaders-"));
process.on("exit", () => rmSync(shaderCache, { recursive: true, force: true }));

/** The environment of a measured start: tracing on, the given data and cache homes, the shared shader cache. */
export function benchEnvironment(home) {
  return {
    ...process.env,
    ORVANTA_TRACE_STARTUP: "1",
    XDG_DATA_HOME: join(home, "d"),
    XDG_CACHE_HOME: join(home, "c"),
    MESA_SHADER_CACHE_DIR: shaderCache,
  };
}

/** Starts each binary once, unmeasured: fills the file cache and the shared shader cache. */
export async function warmUp(binaries) {
  for (const binary of binaries) await measure(binary, { settleMs: 0 });
}

/**
 * Starts `binary` with an empty data home; resolves with {firstPaintMs, loadStartedMs, pssKiB, distinctKiB, processes} (memory
 * of its process tree `settleMs` after the first paint) and ends it.
 */
export function measure(binary, { settleMs = 1500 } = {}) {
  return new Promise((resolve, reject) => {
    const home = mkdtempSync(join(tmpdir(), "orvanta-bench-"));
    const child = spawn(binary, [], {
      stdio: ["ignore", "ignore", "pipe"],
      env: benchEnvironment(home),
    });
    let stderr = "";
    let firstPaintMs;
    let loadStartedMs;
    const timer = setTimeout(() => {
      child.kill("SIGKILL");
      reject(new Error(`${binary}: no first paint within 30 s\n${stderr}`));
    }, 30_000);
    child.stderr.on("data", (chunk) => {
      stderr += chunk;
      const started = /load-started ([\d.]+)/.exec(stderr);
      if (started && loadStartedMs === undefined) loadStartedMs = Number(started[1]);
      const match = /first-paint ([\d.]+)/.exec(stderr);
      if (!match || firstPaintMs !== undefined) return;
      firstPaintMs = Number(match[1]);
      setTimeout(() => {
        const { pssKiB, distinctKiB, processes } = treeMemory(child.pid);
        clearTimeout(timer);
        child.kill("SIGTERM");
        child.on("exit", () => {
          rmSync(home, { recursive: true, force: true });
          resolve({ firstPaintMs, loadStartedMs, pssKiB, distinctKiB, processes });
        });
      }, settleMs);
    });
  });
}
