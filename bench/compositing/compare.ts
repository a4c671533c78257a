// The program under each compositing policy (ORVANTA_COMPOSITING = default, on-demand, never),
// measured the same way, as a table of policy × measure with ratios against `default`. Run under a
// display and a session bus, from the repository root, against the stand-in on the port the
// program is built for:
//   xvfb-run -a -s "-screen 0 1920x1080x24" dbus-run-session -- \
//     node --import tsx bench/compositing/compare.ts [program] [starts] [keystrokes] [dialogs]
// For each policy:
// - scrolling five pages of a 10,000-message inbox (bench/mail-view/scroll-frames.ts): frames over
//   16 ms, the median frame, and the CPU time of the program's processes meanwhile;
// - typing in a reply to a 200-message thread and in an empty message (bench/composer): median
//   keystroke to painted character, and CPU time;
// - the sign-out question's dialog with its blurred backdrop (dialog-backdrop.ts): click to the
//   painted dialog, the frames of its appearance, and CPU time;
// - cold starts to the cached inbox (bench/mail-view/cached-inbox-start.ts, `starts` runs): time,
//   CPU time at the painted inbox, memory of all processes.
// The program reports the policy it applies ("compositing <policy> (<reason>)" with tracing on);
// WebKitGTK 2.50 keeps "always" when asked for on-demand, and the table's column then says so.
import { resolve } from "node:path";
import { MailService } from "../../e2e/shared/mail-service.ts";
import { anna } from "../../e2e/shared/sign-in-scenarios.ts";
import { Program } from "../../e2e/webkit/webdriver.ts";
import { replyAndNewMessageKeystrokes } from "../composer/composer-steps.ts";
import { serveThreadAndNote } from "../composer/thread-message.ts";
import { measureInboxStarts } from "../mail-view/cached-inbox-start.ts";
import { programPid, signInThroughForm } from "../mail-view/driven-program.ts";
import { scrollFrames } from "../mail-view/scroll-frames.ts";
import { servicePort } from "../mail-view/service-port.ts";
import { cpuBetween, treeCpu } from "../startup/process-cpu.mjs";
import { frameStats, median } from "../startup/series.mjs";
import { reportedCompositing } from "../startup/trace-startup.mjs";
import { describeCompositing, POLICIES } from "./policy.mjs";
import { dialogAppearances } from "./dialog-backdrop.ts";
import { policyTable, type PolicyMeasures } from "./policy-table.ts";

const [program = "build/orvanta-mail", startsText = "3", keystrokesText = "40", dialogsText = "10"] =
  process.argv.slice(2);
const binary = resolve(program);
const starts = Number(startsText);
const keystrokes = Number(keystrokesText);
const dialogs = Number(dialogsText);
const BULK = 10_000;
const PAGES_SCROLLED = 5;

/** Runs `work` on the program signed in to `account`, against a fresh stand-in; CPU time of the program's processes during `work`. */
async function withSignedInProgram<T>(
  serviceArgs: string[],
  account: typeof anna,
  prepare: (service: MailService) => Promise<void>,
  work: (driven: Program) => Promise<T>,
): Promise<{ value: T; cpu: Record<string, number> }> {
  const service = await MailService.start(servicePort, serviceArgs);
  const driven = await Program.start(binary);
  try {
    await prepare(service);
    await signInThroughForm(driven.session, account, 2);
    const pid = programPid(driven);
    const before = treeCpu(pid);
    const value = await work(driven);
    return { value, cpu: cpuBetween(before, treeCpu(pid)) };
  } finally {
    await driven.stop();
    await service.stop();
  }
}

const nothing = async () => {};

async function measurePolicy(): Promise<PolicyMeasures> {
  const measures: PolicyMeasures = new Map();
  const scrolled = await withSignedInProgram(
    ["--bulk-folder", "INBOX", "--bulk-count", String(BULK)],
    anna,
    nothing,
    (driven) => scrollFrames(driven.session, PAGES_SCROLLED),
  );
  const scroll = frameStats(scrolled.value.deltas);
  measures.set("scrolling: frames over 16 ms", { value: scroll.slow, unit: `of ${scroll.frames}` });
  measures.set("scrolling: median frame", { value: scroll.medianMs, unit: "ms" });
  measures.set("scrolling: CPU time, all processes", { value: scrolled.cpu.total, unit: "ms" });

  const typed = await withSignedInProgram(
    [],
    anna,
    (service) => serveThreadAndNote(service, anna),
    (driven) => replyAndNewMessageKeystrokes(driven.session, keystrokes),
  );
  measures.set("typing: keystroke to paint, 200-message reply", { value: median(typed.value.thread), unit: "ms" });
  measures.set("typing: keystroke to paint, empty message", { value: median(typed.value.empty), unit: "ms" });
  measures.set("typing: CPU time, all processes", { value: typed.cpu.total, unit: "ms" });

  const dialog = await withSignedInProgram([], anna, nothing, (driven) => dialogAppearances(driven.session, dialogs));
  const dialogFrames = frameStats(dialog.value.flatMap((appearance) => appearance.deltas));
  measures.set("dialog: click to painted dialog", {
    value: median(dialog.value.map((appearance) => appearance.shownMs)),
    unit: "ms",
  });
  measures.set("dialog: frames to the painted dialog", {
    value: median(dialog.value.map((appearance) => appearance.framesToShown)),
    unit: "",
  });
  measures.set("dialog: frames over 16 ms", { value: dialogFrames.slow, unit: `of ${dialogFrames.frames}` });
  measures.set("dialog: median frame", { value: dialogFrames.medianMs, unit: "ms" });
  measures.set("dialog: CPU time, all processes", { value: dialog.cpu.total, unit: "ms" });

  const inbox = await measureInboxStarts(binary, null, starts);
  measures.set("start to the cached inbox", { value: median(inbox.startMs.program), unit: "ms" });
  measures.set("start: CPU time, all processes", {
    value: median(inbox.cpu.program.map((cpu) => cpu.total)),
    unit: "ms",
  });
  measures.set("start: CPU time, web process main thread", {
    value: median(inbox.cpu.program.map((cpu) => cpu["web process main thread"] ?? 0)),
    unit: "ms",
  });
  measures.set("memory with the inbox shown, distinct pages", {
    value: median(inbox.memory.program) / 1024,
    unit: "MiB",
  });
  return measures;
}

const results = new Map<string, PolicyMeasures>();
const inEffect = new Map<string, string>();
for (const policy of POLICIES) {
  process.env.ORVANTA_COMPOSITING = policy;
  const reported = await reportedCompositing(binary);
  const line = describeCompositing(reported);
  inEffect.set(policy, line);
  console.log(`${policy}: ${line}`);
  results.set(policy, await measurePolicy());
}

console.log(
  `\n${dialogs} dialog openings, ${keystrokes} keystrokes of each kind, ${starts} starts (after a warm-up start) per policy; medians`,
);
for (const line of policyTable(results, "default")) console.log(line);
console.log("\npolicy in effect:");
for (const [policy, line] of inEffect) console.log(`  ${policy}: ${line}`);
