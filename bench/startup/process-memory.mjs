// Memory of a process tree, two ways: the sum of each process's PSS, and the distinct physical
// pages its processes map (from each /proc/<pid>/pagemap; reading page frame numbers needs root).
// PSS shares a page among every process on the machine that maps it, so it moves with whatever other
// WebKit processes are running; the distinct pages of the tree do not.
import { closeSync, openSync, readdirSync, readFileSync, readSync } from "node:fs";

const PAGE_BYTES = 4096;
const ENTRY_BYTES = 8;
// How many pagemap entries one read takes: large reserved but mostly empty mappings are read in steps.
const ENTRIES_PER_READ = 65536;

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

/** `pid` and all its descendants still running. */
export function processTree(pid) {
  const tree = [];
  const pending = [pid];
  while (pending.length) {
    const next = pending.pop();
    tree.push(next);
    pending.push(...children(next));
  }
  return tree;
}

/** The address ranges of a process that have resident pages (from smaps, so empty reservations are skipped). */
function residentRanges(pid) {
  const ranges = [];
  let current;
  for (const line of readFileSync(`/proc/${pid}/smaps`, "utf8").split("\n")) {
    const header = /^([0-9a-f]+)-([0-9a-f]+) /.exec(line);
    if (header) {
      current = { start: parseInt(header[1], 16), end: parseInt(header[2], 16) };
      continue;
    }
    const rss = /^Rss:\s+(\d+)/.exec(line);
    if (rss && current && Number(rss[1]) > 0 && current.start < 2 ** 47) ranges.push(current);
  }
  return ranges;
}

function addPresentFrames(pid, frames) {
  const ranges = residentRanges(pid);
  const fd = openSync(`/proc/${pid}/pagemap`, "r");
  const buffer = Buffer.alloc(ENTRIES_PER_READ * ENTRY_BYTES);
  try {
    for (const { start, end } of ranges) {
      for (let page = start / PAGE_BYTES; page < end / PAGE_BYTES; page += ENTRIES_PER_READ) {
        const count = Math.min(ENTRIES_PER_READ, end / PAGE_BYTES - page);
        const read = readSync(fd, buffer, 0, count * ENTRY_BYTES, page * ENTRY_BYTES);
        for (let offset = 0; offset + ENTRY_BYTES <= read; offset += ENTRY_BYTES) {
          const high = buffer.readUInt32LE(offset + 4);
          if ((high & 0x80000000) === 0) continue; // not present (swapped or never touched)
          // Bits 0-54 are the page frame number.
          frames.add((high & 0x7fffff) * 2 ** 32 + buffer.readUInt32LE(offset));
        }
      }
    }
  } finally {
    closeSync(fd);
  }
}

function rollupKiB(pid, field) {
  try {
    return Number(
      new RegExp(`^${field}:\\s+(\\d+)`, "m").exec(readFileSync(`/proc/${pid}/smaps_rollup`, "utf8"))?.[1] ?? 0,
    );
  } catch {
    return 0;
  }
}

function processName(pid) {
  try {
    return readFileSync(`/proc/${pid}/comm`, "utf8").trim();
  } catch {
    return String(pid);
  }
}

/**
 * {pssKiB, distinctKiB, processes} of the tree under `pid`. distinctKiB counts each physical page
 * once however many of the tree's processes map it; it throws without root, where the kernel hides
 * page frame numbers (they would all read 0). `processes` tells where the memory is: for each
 * process its name, its own distinct pages (pages it shares with the others count in each) and the
 * anonymous part of them (heaps, JIT code, decoded pictures; the rest is mapped files).
 */
export function treeMemory(pid) {
  const frames = new Set();
  let pss = 0;
  const processes = [];
  for (const member of processTree(pid)) {
    pss += rollupKiB(member, "Pss");
    const own = new Set();
    try {
      addPresentFrames(member, own);
    } catch (err) {
      if (err.code !== "ENOENT" && err.code !== "ESRCH") throw err; // ended meanwhile
      continue;
    }
    own.delete(0);
    for (const frame of own) frames.add(frame);
    processes.push({
      name: processName(member),
      distinctKiB: (own.size * PAGE_BYTES) / 1024,
      anonymousKiB: rollupKiB(member, "Anonymous"),
    });
  }
  frames.delete(0);
  if (frames.size === 0) throw new Error("no page frame numbers readable: run the benchmark as root");
  return { pssKiB: pss, distinctKiB: (frames.size * PAGE_BYTES) / 1024, processes };
}

/** One line per process name: "name distinct MiB (anonymous MiB)", summed over processes of one name. */
export function describeProcesses(processes) {
  const byName = new Map();
  for (const { name, distinctKiB, anonymousKiB } of processes) {
    const sum = byName.get(name) ?? { distinctKiB: 0, anonymousKiB: 0 };
    byName.set(name, { distinctKiB: sum.distinctKiB + distinctKiB, anonymousKiB: sum.anonymousKiB + anonymousKiB });
  }
  const mib = (kib) => (kib / 1024).toFixed(0);
  return [...byName].map(
    ([name, { distinctKiB, anonymousKiB }]) => `${name} ${mib(distinctKiB)} MiB (anonymous ${mib(anonymousKiB)})`,
  );
}
