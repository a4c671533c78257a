// CPU time of a WebKit program's process tree, by process: the user and system time each process
// has used since it started (utime + stime of /proc/<pid>/stat), and the web process's main thread
// apart (/proc/<pid>/task/<pid>/stat), where the page's scripts, style, layout and painting run.
// Unlike wall time, CPU time hardly moves with other work on the machine, so it is the steadier
// figure on a shared machine. The kernel counts it in clock ticks (10 ms on Linux).
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { processTree } from "./process-memory.mjs";
import { describe } from "./series.mjs";

function clockTicksPerSecond() {
  try {
    return Number(execFileSync("getconf", ["CLK_TCK"], { encoding: "utf8" }).trim()) || 100;
  } catch {
    return 100;
  }
}
/** The kernel's clock tick (the unit of a stat line's times), in ms. */
export const TICK_MS = 1000 / clockTicksPerSecond();

/** The fields of one /proc stat line that the benches read; the name may hold blanks and parentheses. */
export function parseStat(text) {
  const open = text.indexOf("(");
  const close = text.lastIndexOf(")");
  const fields = text
    .slice(close + 2)
    .trim()
    .split(" ");
  return {
    name: text.slice(open + 1, close),
    parent: Number(fields[1]),
    cpuTicks: Number(fields[11]) + Number(fields[12]),
    startTicks: Number(fields[19]),
  };
}

/** The roles of a WebKit program's processes, in the order they are reported. */
export const ROLES = ["host", "web process", "web process main thread", "network process"];

/**
 * The role of a process of the tree: its root is the host; WebKit's helpers are told by their
 * names (the kernel keeps 15 characters of them); anything else keeps its own name.
 */
export function processRole(name, isRoot) {
  if (isRoot) return "host";
  if (name.startsWith("WebKitWebProces")) return "web process";
  if (name.startsWith("WebKitNetworkPr")) return "network process";
  return name;
}

function statOf(path) {
  try {
    return parseStat(readFileSync(path, "utf8"));
  } catch {
    return undefined; // ended meanwhile
  }
}

/** The processes of the tree under `pid` still running: {pid, role, stat}. */
export function treeProcesses(pid) {
  return processTree(pid).flatMap((member) => {
    const stat = statOf(`/proc/${member}/stat`);
    return stat === undefined ? [] : [{ pid: member, role: processRole(stat.name, member === pid), stat }];
  });
}

/**
 * CPU time in ms by role for the tree under `pid` now, and `total` over its processes (the main
 * thread is part of its web process, not counted twice). Several processes of one role add up.
 */
export function treeCpu(pid) {
  const byRole = {};
  let total = 0;
  for (const { pid: member, role, stat } of treeProcesses(pid)) {
    const ms = stat.cpuTicks * TICK_MS;
    byRole[role] = (byRole[role] ?? 0) + ms;
    total += ms;
    if (role === "web process") {
      const main = statOf(`/proc/${member}/task/${member}/stat`);
      if (main !== undefined)
        byRole["web process main thread"] = (byRole["web process main thread"] ?? 0) + main.cpuTicks * TICK_MS;
    }
  }
  return { ...byRole, total };
}

/** The CPU time used between two readings of `treeCpu`, by role. */
export function cpuBetween(before, after) {
  return Object.fromEntries(Object.entries(after).map(([role, ms]) => [role, ms - (before[role] ?? 0)]));
}

/** The roles seen in any of the samples: the total first, then the known roles, then the others. */
function rolesOf(...sampleLists) {
  const seen = new Set(sampleLists.flat().flatMap((sample) => Object.keys(sample)));
  const known = ["total", ...ROLES].filter((role) => seen.has(role));
  return [...known, ...[...seen].filter((role) => !known.includes(role)).sort()];
}

const number = (value) => Math.round(value).toLocaleString("en");

/** "median ms [lowest to highest, spread s]" of one role over samples; a role a sample lacks counts 0. */
export function describeCpu(samples, role) {
  const { median, low, high, spread } = describe(samples.map((sample) => sample[role] ?? 0));
  const spreadText = spread === null ? "" : `, spread ${spread.toFixed(2)}`;
  return `${number(median)} ms [${number(low)} to ${number(high)}${spreadText}]`;
}

/** One line per role: the medians of both sides, their spreads and the ratio program/baseline. */
export function compareCpu(programSamples, baseSamples) {
  return rolesOf(programSamples, baseSamples).map((role) => {
    const program = describe(programSamples.map((sample) => sample[role] ?? 0)).median;
    const base = describe(baseSamples.map((sample) => sample[role] ?? 0)).median;
    const ratio = base > 0 ? (program / base).toFixed(2) : "n/a";
    return `${role}: ${ratio} (${describeCpu(programSamples, role)} / ${describeCpu(baseSamples, role)})`;
  });
}

/** One line per role: median and spread over the samples. */
export function summarizeCpu(samples) {
  return rolesOf(samples).map((role) => `${role}: ${describeCpu(samples, role)}`);
}
