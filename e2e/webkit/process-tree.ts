// The processes of one program as the kernel lists them: the program found among a parent's children
// by its executable, and every process below it (web and network processes, their sandboxes).
import { readdirSync, readFileSync, readlinkSync, realpathSync } from "node:fs";

/** A process, told apart from a later one with the same id by when it started. */
export interface ProcessId {
  pid: number;
  startTime: string;
}

interface ProcessStat extends ProcessId {
  parent: number;
  state: string;
}

function statOf(pid: number): ProcessStat | undefined {
  try {
    const text = readFileSync(`/proc/${pid}/stat`, "utf8");
    // The command name may hold blanks and parentheses: the fields start after its last ")".
    const fields = text.slice(text.lastIndexOf(")") + 2).split(" ");
    return { pid, state: fields[0], parent: Number(fields[1]), startTime: fields[19] };
  } catch {
    return undefined;
  }
}

function everyProcess(): ProcessStat[] {
  return readdirSync("/proc")
    .filter((name) => /^\d+$/.test(name))
    .map((name) => statOf(Number(name)))
    .filter((stat): stat is ProcessStat => stat !== undefined);
}

/** The child of `parent` that runs `binary`, if there is one now. */
export function childRunning(parent: number, binary: string): number | undefined {
  const wanted = realpathSync(binary);
  for (const stat of everyProcess()) {
    if (stat.parent !== parent) continue;
    try {
      if (readlinkSync(`/proc/${stat.pid}/exe`) === wanted) return stat.pid;
    } catch {
      // gone meanwhile, or not ours to read
    }
  }
  return undefined;
}

/** `root` and every process below it. */
export function processTree(root: number): ProcessId[] {
  const all = everyProcess();
  const tree = all.filter((stat) => stat.pid === root);
  for (let i = 0; i < tree.length; ++i) tree.push(...all.filter((stat) => stat.parent === tree[i].pid));
  return tree.map(({ pid, startTime }) => ({ pid, startTime }));
}

/** Those of `processes` that still run: neither gone nor ended and waiting to be reaped. */
export function stillRunning(processes: ProcessId[]): ProcessId[] {
  return processes.filter((process) => {
    const stat = statOf(process.pid);
    return stat !== undefined && stat.startTime === process.startTime && stat.state !== "Z" && stat.state !== "X";
  });
}

/** The program running `binary` under the driver `driverPid`, with every process it started. */
export function programProcesses(driverPid: number | undefined, binary: string): ProcessId[] {
  const host = driverPid === undefined ? undefined : childRunning(driverPid, binary);
  return host === undefined ? [] : processTree(host);
}

/**
 * Waits until none of `processes` runs. Ending takes well under a second on a quiet machine; the
 * default bound is one a loaded machine meets too.
 */
export async function waitUntilEnded(processes: ProcessId[], boundMs = 60_000): Promise<void> {
  const deadline = Date.now() + boundMs;
  while (stillRunning(processes).length > 0) {
    if (Date.now() > deadline) {
      throw new Error(
        `still running: ${stillRunning(processes)
          .map((process) => process.pid)
          .join(", ")}`,
      );
    }
    await new Promise((done) => setTimeout(done, 100));
  }
}
