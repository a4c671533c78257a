// One start of a program that prints "load-started <ms>" and "first-paint <ms>" on standard error
// when ORVANTA_TRACE_STARTUP is set (the program and the bare web view baseline both do): the time
// to the page's load start and to the first painted frame after the page load, the CPU time of its
// processes at that frame, and the memory of all its processes once it has settled. The program
// also prints its compositing policy there.
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { describeCompositing, parseCompositingLine } from "../compositing/policy.mjs";
import { treeCpu } from "./process-cpu.mjs";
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
 * Starts `binary` with an empty data home and its trace on, hands each piece of its standard error
 * (all of it so far) to `onTrace(stderr, child)`, which answers a promise to end the start with, or
 * undefined to go on waiting; ends the program then and cleans up.
 */
function tracedStart(binary, onTrace) {
  return new Promise((resolve, reject) => {
    const home = mkdtempSync(join(tmpdir(), "orvanta-bench-"));
    const child = spawn(binary, [], { stdio: ["ignore", "ignore", "pipe"], env: benchEnvironment(home) });
    let stderr = "";
    let ending;
    const end = (settle, signal = "SIGTERM") => {
      clearTimeout(timer);
      const cleanUp = () => {
        // The web and network processes outlive the program by a moment and may still be writing
        // its website data: removing the folder then meets new entries, so it is tried again.
        rmSync(home, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
        settle();
      };
      if (child.exitCode !== null || child.signalCode !== null) return cleanUp();
      child.on("exit", cleanUp);
      child.kill(signal);
    };
    const timer = setTimeout(
      () => end(() => reject(new Error(`${binary}: no first paint within 30 s\n${stderr}`)), "SIGKILL"),
      30_000,
    );
    child.stderr.on("data", (chunk) => {
      stderr += chunk;
      if (ending) return;
      ending = onTrace(stderr, child);
      ending?.then(
        (value) => end(() => resolve(value)),
        (error) => end(() => reject(error)),
      );
    });
  });
}

/**
 * One measured start: resolves with {firstPaintMs, loadStartedMs, cpu, compositing, pssKiB,
 * distinctKiB, processes}: `cpu` by process at the first paint (read as its trace line arrives),
 * the memory of its process tree `settleMs` after it.
 */
export function measure(binary, { settleMs = 1500 } = {}) {
  return tracedStart(binary, (stderr, child) => {
    const match = /first-paint ([\d.]+)/.exec(stderr);
    if (!match) return undefined;
    const cpu = treeCpu(child.pid);
    const firstPaintMs = Number(match[1]);
    const started = /load-started ([\d.]+)/.exec(stderr);
    const loadStartedMs = started ? Number(started[1]) : undefined;
    const compositing = parseCompositingLine(stderr);
    return new Promise((settled) => setTimeout(settled, settleMs)).then(() => {
      const { pssKiB, distinctKiB, processes } = treeMemory(child.pid);
      return { firstPaintMs, loadStartedMs, cpu, compositing, pssKiB, distinctKiB, processes };
    });
  });
}

/** The compositing policy `binary` reports when it starts in this environment (null: no policy line by its first paint). */
export function reportedCompositing(binary) {
  return tracedStart(binary, (stderr) => {
    const reported = parseCompositingLine(stderr);
    if (reported || /first-paint /.test(stderr)) return Promise.resolve(reported);
    return undefined;
  });
}

/**
 * Makes the programs this bench drives through WebDriver run under the policy a user's start of
 * `binary` gets on this machine: driven by WebDriver and asked for nothing, the program keeps
 * WebKit's default (its screenshots need compositing), so the bench asks for the user's policy by
 * ORVANTA_COMPOSITING, unless that is set already. Answers the line to print.
 */
export async function followUsersCompositing(binary) {
  const reported = await reportedCompositing(binary);
  if (reported && process.env.ORVANTA_COMPOSITING === undefined) process.env.ORVANTA_COMPOSITING = reported.policy;
  return `${describeCompositing(reported)}; driven starts ask for ORVANTA_COMPOSITING=${process.env.ORVANTA_COMPOSITING ?? "unset"}`;
}
