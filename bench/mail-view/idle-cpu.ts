// Idle CPU of the real program with the inbox shown and nobody touching the window, against the same
// window minimized: the share of one core each process used over the same span, and which threads of
// the web process used it. The team account's inbox has more than one page, so the list ends in its
// "load more" row. Run under a display and a session bus, from the repository root, against the
// stand-in on the port the program is built for:
//   xvfb-run -a -s "-screen 0 1920x1080x24" dbus-run-session -- \
//     node --import tsx bench/mail-view/idle-cpu.ts [program] [seconds] [rounds]
// Shown and minimized alternate, each measured after a settling pause, so a drift of the machine
// falls on both sides; CPU times come from /proc in clock ticks (10 ms).
import { readdirSync, readFileSync } from "node:fs";
import { resolve } from "node:path";
import { MailService } from "../../e2e/shared/mail-service.ts";
import { team } from "../../e2e/shared/sign-in-scenarios.ts";
import { Program } from "../../e2e/webkit/webdriver.ts";
import { programPid, signInThroughForm, webProcessPid } from "./driven-program.ts";
import { servicePort } from "./service-port.ts";
import { cpuBetween, parseStat, TICK_MS, treeCpu } from "../startup/process-cpu.mjs";
import { median } from "../startup/series.mjs";
import { followUsersCompositing } from "../startup/trace-startup.mjs";

const [program = "build/orvanta-mail", secondsText = "30", roundsText = "3"] = process.argv.slice(2);
const seconds = Number(secondsText);
const rounds = Number(roundsText);
const binary = resolve(program);
// A window shown again refreshes its list, and one just signed in still loads: the idle span begins
// once that is done (its wake-ups end within about 10 s).
const SETTLE_MS = 15_000;
// After a window is hidden, WebKit spends a while on its own work (its threads wake in bursts for
// about 20 s, then go quiet): measured on its own, apart from the idle that follows.
const HIDING_SECONDS = 30;

const pause = (ms: number) => new Promise((settle) => setTimeout(settle, ms));

interface ThreadUse {
  cpuMs: number;
  /** Times the thread went to sleep and was woken: the wake-ups a timer or an event costs. */
  wakeups: number;
}

/** CPU and wake-ups of each thread of a process now, by thread id, with the thread's name. */
function threadUse(pid: number): Map<string, ThreadUse & { name: string }> {
  const byTid = new Map<string, ThreadUse & { name: string }>();
  for (const tid of readdirSync(`/proc/${pid}/task`)) {
    try {
      const name = readFileSync(`/proc/${pid}/task/${tid}/comm`, "utf8").trim();
      const ticks = parseStat(readFileSync(`/proc/${pid}/task/${tid}/stat`, "utf8")).cpuTicks;
      const status = readFileSync(`/proc/${pid}/task/${tid}/status`, "utf8");
      const wakeups = Number(/^voluntary_ctxt_switches:\s*(\d+)/m.exec(status)?.[1] ?? 0);
      byTid.set(tid, { name, cpuMs: ticks * TICK_MS, wakeups });
    } catch {
      // the thread ended meanwhile
    }
  }
  return byTid;
}

interface Span {
  byRole: Record<string, number>;
  webThreads: Map<string, ThreadUse>;
  hostThreads: Map<string, ThreadUse>;
}

/**
 * What each thread name used between two readings: a thread counts from its start when it began
 * meanwhile; one that ended meanwhile is left out (its time is in its process's figure).
 */
function usedBetween(
  before: Map<string, ThreadUse & { name: string }>,
  after: Map<string, ThreadUse & { name: string }>,
): Map<string, ThreadUse> {
  const used = new Map<string, ThreadUse>();
  for (const [tid, now] of after) {
    const earlier = before.get(tid) ?? { cpuMs: 0, wakeups: 0 };
    const sum = used.get(now.name) ?? { cpuMs: 0, wakeups: 0 };
    used.set(now.name, {
      cpuMs: sum.cpuMs + now.cpuMs - earlier.cpuMs,
      wakeups: sum.wakeups + now.wakeups - earlier.wakeups,
    });
  }
  return used;
}

/** What the program's processes used over `seconds` from now, by role and web-process thread. */
async function measureSpan(pid: number, webPid: number, seconds: number): Promise<Span> {
  const before = treeCpu(pid);
  const webBefore = threadUse(webPid);
  const hostBefore = threadUse(pid);
  await pause(seconds * 1000);
  return {
    byRole: cpuBetween(before, treeCpu(pid)),
    webThreads: usedBetween(webBefore, threadUse(webPid)),
    hostThreads: usedBetween(hostBefore, threadUse(pid)),
  };
}

function describeSpans(label: string, spans: Span[], seconds: number): number {
  const share = (ms: number) => `${((ms / (seconds * 1000)) * 100).toFixed(3)} %`;
  const total = median(spans.map((span) => span.byRole.total ?? 0));
  const roles = ["host", "web process", "web process main thread", "network process"].map(
    (role) => `${role} ${share(median(spans.map((span) => span.byRole[role] ?? 0)))}`,
  );
  console.log(`${label}: ${share(total)} of one core, median of ${spans.length} (${roles.join("; ")})`);
  for (const [process, threadsOf] of [
    ["web process", (span: Span) => span.webThreads],
    ["host", (span: Span) => span.hostThreads],
  ] as const) {
    const names = new Set(spans.flatMap((span) => [...threadsOf(span).keys()]));
    const awake = [...names]
      .map((name) => {
        const uses = spans.map((span) => threadsOf(span).get(name) ?? { cpuMs: 0, wakeups: 0 });
        return { name, cpuMs: median(uses.map((use) => use.cpuMs)), wakeups: median(uses.map((use) => use.wakeups)) };
      })
      .filter((thread) => thread.wakeups > 0 || thread.cpuMs > 0)
      .sort((a, b) => b.wakeups - a.wakeups)
      .map((thread) => `${thread.name} ${(thread.wakeups / seconds).toFixed(1)}/s ${share(thread.cpuMs)}`);
    console.log(`  ${process} threads, wake-ups and CPU: ${awake.join(", ") || "none"}`);
  }
  return total;
}

console.log(await followUsersCompositing(binary));
const service = await MailService.start(servicePort);
await service.reset();
const driven = await Program.start(binary);
const page = driven.session;
try {
  await page.execute("localStorage.setItem('orvanta.desktop.notifications.onboarded', '1')");
  await signInThroughForm(page, team, 20);
  const hasMore = await page.execute<boolean>("return document.querySelector('.email-list__more') !== null");
  const pid = programPid(driven);
  const webPid = webProcessPid(driven);
  if (webPid === undefined) throw new Error("the program has no web process");
  await pause(SETTLE_MS);

  const shown: Span[] = [];
  const hiding: Span[] = [];
  const minimized: Span[] = [];
  for (let round = 0; round < rounds; round += 1) {
    await page.invoke("window.unminimize");
    await page.invoke("window.show");
    await pause(SETTLE_MS);
    shown.push(await measureSpan(pid, webPid, seconds));
    await page.invoke("window.minimize");
    hiding.push(await measureSpan(pid, webPid, HIDING_SECONDS));
    minimized.push(await measureSpan(pid, webPid, seconds));
  }
  console.log(`idle, the team inbox${hasMore ? " with more pages below its rows" : ""}:`);
  const shownTotal = describeSpans(`window shown, untouched, over ${seconds} s`, shown, seconds);
  describeSpans(`window minimized, its first ${HIDING_SECONDS} s`, hiding, HIDING_SECONDS);
  const minimizedTotal = describeSpans(`window minimized, the ${seconds} s after those`, minimized, seconds);
  const ratio = minimizedTotal > 0 ? (shownTotal / minimizedTotal).toFixed(2) : "n/a (minimized used no tick)";
  console.log(`shown / minimized: ${ratio}`);
} finally {
  await driven.stop();
  await service.stop();
}
