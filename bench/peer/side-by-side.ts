// Our program against a native peer mail client on the same WebKitGTK, both showing the team
// account's inbox from their caches: Debian's Geary, reading the same messages from Dovecot on
// loopback (bench/peer/team-maildir.ts). In alternating rounds, each after one warm-up start:
// process start to the inbox shown, CPU time of all processes at that point, memory of all processes
// with the inbox shown; then the CPU time both use over an idle stretch with the window shown and
// untouched, and one with it minimized. Run under a display and a session bus, from the repository
// root, against the stand-in on the port the program is built for, after
// `scripts/bootstrap --bench-peer` (or `make bench-peer`):
//   xvfb-run -a -s "-screen 0 1920x1080x24" dbus-run-session -- \
//     node --import tsx bench/peer/side-by-side.ts [program] [rounds] [idle seconds]
//
// Ours: bench/mail-view/cached-inbox-start.ts's cold start to the painted cached inbox (50 rows), the
// service holding back every list read. The peer: process start to its conversation list holding
// 50 rows, read through the accessibility bus (bench/peer/conversation-rows.py), with its IMAP
// server replaced by one that never answers, so it too shows only its cache. The accessibility bus
// gives the row count as the list's model holds it, which the next frame draws; looked at every
// 20 ms, the time is at most that late. Both show the window at their own default size.
import { mkdtempSync, rmSync } from "node:fs";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { MailService } from "../../e2e/shared/mail-service.ts";
import { team } from "../../e2e/shared/sign-in-scenarios.ts";
import { Program } from "../../e2e/webkit/webdriver.ts";
import { INBOX_ROWS, measureInboxStarts } from "../mail-view/cached-inbox-start.ts";
import { programPid, signInThroughForm } from "../mail-view/driven-program.ts";
import { servicePort } from "../mail-view/service-port.ts";
import { compareCpu, cpuBetween, treeCpu } from "../startup/process-cpu.mjs";
import { describeProcesses, treeMemory } from "../startup/process-memory.mjs";
import { median } from "../startup/series.mjs";
import { ImapServer } from "./dovecot.ts";
import { GearyHome, type RowsSeen } from "./geary-client.ts";
import { minimizeWindowsOf } from "./minimized-window.ts";
import { peerLogin } from "./peer-account.ts";
import { SilentServer } from "./silent-server.ts";
import { writeTeamInbox } from "./team-maildir.ts";

const [program = "build/orvanta-mail", roundsText = "5", idleText = "30"] = process.argv.slice(2);
const rounds = Number(roundsText);
const idleMs = Number(idleText) * 1000;
const binary = resolve(program);
const SETTLE_MS = 1500;
// Before an idle stretch: what the start set going (the rest of a sync, pictures) has ended.
const IDLE_SETTLE_MS = 10_000;
const delay = (ms: number) => new Promise((done) => setTimeout(done, ms));

function freePort(): Promise<number> {
  return new Promise((resolvePort, reject) => {
    const server = createServer();
    server.once("error", reject);
    server.listen(0, "127.0.0.1", () => {
      const { port } = server.address() as { port: number };
      server.close(() => resolvePort(port));
    });
  });
}

type CpuSample = Record<string, number>;
interface Series {
  startMs: number[];
  cpu: CpuSample[];
  distinctKiB: number[];
  pssKiB: number[];
  processes: ReturnType<typeof treeMemory>["processes"];
}
const emptySeries = (): Series => ({ startMs: [], cpu: [], distinctKiB: [], pssKiB: [], processes: [] });

/** The first time the list held at least `rows` rows, in ms from the process start. */
function shownAfter(seen: RowsSeen[], rows: number, startEpochMs: number): number {
  const first = seen.find((entry) => entry.rows >= rows);
  if (!first) throw new Error(`the peer's list never held ${rows} rows`);
  return first.epochMs - startEpochMs;
}

/** One cached start of the peer: to its first rows and to INBOX_ROWS rows, CPU there, memory settled. */
async function peerStart(home: GearyHome, series: Series, firstRowsMs: number[]): Promise<void> {
  const geary = home.start();
  try {
    const seen = await geary.watchRows(INBOX_ROWS);
    series.cpu.push(treeCpu(geary.pid));
    series.startMs.push(shownAfter(seen, INBOX_ROWS, geary.startEpochMs));
    firstRowsMs.push(shownAfter(seen, 1, geary.startEpochMs));
    await delay(SETTLE_MS);
    const used = treeMemory(geary.pid);
    series.distinctKiB.push(used.distinctKiB);
    series.pssKiB.push(used.pssKiB);
    series.processes = used.processes;
  } finally {
    await geary.quit();
  }
}

/** CPU time of the tree under `pid` over `idleMs` of doing nothing, by role. */
async function idleCpu(pid: number): Promise<CpuSample> {
  const before = treeCpu(pid);
  await delay(idleMs);
  return cpuBetween(before, treeCpu(pid));
}

interface IdleCpu {
  shown: CpuSample[];
  minimized: CpuSample[];
}

/** After the inbox is shown and a settling pause: idle with the window shown, then minimized. */
async function idleShownThenMinimized(pid: number, into: IdleCpu): Promise<void> {
  await delay(IDLE_SETTLE_MS);
  into.shown.push(await idleCpu(pid));
  minimizeWindowsOf(pid);
  await delay(SETTLE_MS);
  into.minimized.push(await idleCpu(pid));
}

/** Our program signed in to a live stand-in, its inbox shown and left alone. */
async function oursIdle(into: IdleCpu): Promise<void> {
  const service = await MailService.start(servicePort);
  try {
    const driven = await Program.start(binary);
    try {
      await signInThroughForm(driven.session, team, INBOX_ROWS);
      await idleShownThenMinimized(programPid(driven), into);
    } finally {
      await driven.stop();
    }
  } finally {
    await service.stop();
  }
}

/** The peer connected to its live IMAP server, its inbox shown and left alone. */
async function peerIdle(home: GearyHome, into: IdleCpu): Promise<void> {
  const geary = home.start();
  try {
    await geary.watchRows(INBOX_ROWS);
    await idleShownThenMinimized(geary.pid, into);
  } finally {
    await geary.quit();
  }
}

/** Waits until the tree under `pid` uses under 50 ms of CPU time in 2 s (at most `withinMs`). */
async function untilQuiet(pid: number, withinMs: number): Promise<void> {
  const deadline = Date.now() + withinMs;
  let before = treeCpu(pid).total;
  while (Date.now() < deadline) {
    await delay(2000);
    const now = treeCpu(pid).total;
    if (now - before < 50) return;
    before = now;
  }
  throw new Error(`the peer was still busy after ${withinMs / 1000} s`);
}

const root = mkdtempSync(join(tmpdir(), "orvanta-bench-peer-"));
// The IMAP server's folder apart: it is handed to the server's own account (bench/peer/dovecot.ts),
// which must not see the peer's homes.
const imapRoot = mkdtempSync(join(tmpdir(), "orvanta-bench-peer-imap-"));
const maildir = join(imapRoot, "Maildir");
const cleanups: Array<() => Promise<void>> = [];
const cleanUp = async () => {
  for (const step of cleanups.splice(0).reverse()) await step().catch((err) => console.error(err));
  for (const folder of [root, imapRoot]) rmSync(folder, { recursive: true, force: true });
};
for (const signal of ["SIGINT", "SIGTERM"] as const)
  process.once(signal, () => void cleanUp().then(() => process.exit(130)));

try {
  console.log(
    `load average at the start: ${(await import("node:os"))
      .loadavg()
      .map((l) => l.toFixed(2))
      .join(", ")}`,
  );
  const imapPort = await freePort();
  const messages = writeTeamInbox(maildir, Date.now());
  let imap = await ImapServer.start(imapRoot, maildir, imapPort, peerLogin);
  cleanups.push(() => imap.stop());
  const home = await GearyHome.create(join(root, "geary"), imapPort, peerLogin);
  cleanups.push(() => home.stop());

  // One unmeasured start fills the peer's cache from the server, as one sign-in fills ours; it
  // quits once the sync (with every message's body) is done.
  const sync = home.start();
  try {
    await sync.watchRows(INBOX_ROWS, 120);
    await untilQuiet(sync.pid, 300_000);
  } finally {
    await sync.quit();
  }
  await imap.stop();
  const silent = await SilentServer.start(imapPort);

  const ours = emptySeries();
  const peer = emptySeries();
  const peerFirstRowsMs: number[] = [];
  const oursContentfulMs: number[] = [];
  let oursUpperBounds = 0;
  await peerStart(home, emptySeries(), []); // warm-up
  for (let round = 0; round < rounds; round++) {
    const starts = await measureInboxStarts(binary, null, 1);
    ours.startMs.push(...starts.startMs.program);
    ours.cpu.push(...starts.cpu.program);
    ours.distinctKiB.push(...starts.memory.program);
    ours.pssKiB.push(...starts.memory.programPss);
    ours.processes = starts.lastProcesses.program as Series["processes"];
    oursContentfulMs.push(...starts.contentfulStartMs);
    oursUpperBounds += starts.upperBounds;
    await peerStart(home, peer, peerFirstRowsMs);
  }
  await silent.stop();

  const ratio = (a: number[], b: number[]) => (median(a) / median(b)).toFixed(2);
  const mib = (kib: number[]) => `${(median(kib) / 1024).toFixed(0)} MiB`;
  const ms = (values: number[]) => `${median(values).toFixed(0)} ms`;
  console.log(
    `${rounds} rounds, ours then the peer (Geary), each after one warm-up start; the team inbox, ${messages} messages`,
  );
  console.log(
    `start to the cached inbox shown (${INBOX_ROWS} rows), ours/peer = ${ratio(ours.startMs, peer.startMs)}` +
      ` (medians ${ms(ours.startMs)} / ${ms(peer.startMs)}; all: ${ours.startMs.map(Math.round).join(", ")} / ${peer.startMs.map(Math.round).join(", ")})`,
  );
  console.log(
    `  (ours: rows already shown when first looked at, an upper bound: ${oursUpperBounds} of ${rounds};` +
      ` ours to its first contentful paint: ${oursContentfulMs.length ? ms(oursContentfulMs) : "not recorded"}; the peer to its first rows: ${ms(peerFirstRowsMs)})`,
  );
  console.log(
    "CPU time (utime+stime, 10 ms ticks) of all processes at that point, ours/peer, medians [lowest to highest]:",
  );
  console.log("  (our host also answers WebDriver; the peer also answers the accessibility bus's row counts)");
  for (const line of compareCpu(ours.cpu, peer.cpu)) console.log(`  ${line}`);
  console.log(
    `memory with the inbox shown, distinct physical pages: ours/peer = ${ratio(ours.distinctKiB, peer.distinctKiB)} (${mib(ours.distinctKiB)} / ${mib(peer.distinctKiB)})`,
  );
  console.log(`  PSS: ours/peer = ${ratio(ours.pssKiB, peer.pssKiB)} (${mib(ours.pssKiB)} / ${mib(peer.pssKiB)})`);
  console.log(`  by process, last round: ours: ${describeProcesses(ours.processes).join("; ")}`);
  console.log(`  peer: ${describeProcesses(peer.processes).join("; ")}`);

  if (idleMs > 0) {
    imap = await ImapServer.start(imapRoot, maildir, imapPort, peerLogin);
    const oursIdleCpu: IdleCpu = { shown: [], minimized: [] };
    const peerIdleCpu: IdleCpu = { shown: [], minimized: [] };
    await oursIdle(oursIdleCpu);
    await peerIdle(home, peerIdleCpu);
    console.log(
      `CPU time over ${idleMs / 1000} s untouched, ${IDLE_SETTLE_MS / 1000} s after the inbox showed, both connected to their live servers, ours/peer:`,
    );
    console.log("  the window shown:");
    for (const line of compareCpu(oursIdleCpu.shown, peerIdleCpu.shown)) console.log(`    ${line}`);
    console.log("  the window minimized (unmapped):");
    for (const line of compareCpu(oursIdleCpu.minimized, peerIdleCpu.minimized)) console.log(`    ${line}`);
  }
  console.log(
    `load average at the end: ${(await import("node:os"))
      .loadavg()
      .map((l) => l.toFixed(2))
      .join(", ")}`,
  );
} finally {
  await cleanUp();
}
