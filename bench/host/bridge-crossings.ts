// How many times the page crosses into the native host per HTTP request while the reader opens
// unread messages in the real program: every command the page sends the shell is one crossing,
// counted from the page's side of the bridge (its request events) between the click on a row and
// the moment the page has been quiet for a while with every command answered. Run under a display
// and a session bus, from the repository root, against the stand-in on the port the program is
// built for:
//   xvfb-run -a -s "-screen 0 1920x1080x24" dbus-run-session -- \
//     node --import tsx bench/host/bridge-crossings.ts [program] [messages]
// The program may be any build of the page's HTTP: an HTTP request is one `http.fetch`, whatever
// else the page sends the shell to finish it.
import { resolve } from "node:path";
import { MailService } from "../../e2e/shared/mail-service.ts";
import { team } from "../../e2e/shared/sign-in-scenarios.ts";
import { Program } from "../../e2e/webkit/webdriver.ts";
import { signInThroughForm } from "../mail-view/driven-program.ts";
import { servicePort } from "../mail-view/service-port.ts";
import { followUsersCompositing } from "../startup/trace-startup.mjs";

const [program = "build/orvanta-mail", messagesText = "5"] = process.argv.slice(2);
const binary = resolve(program);
const messages = Number(messagesText);
/** Quiet this long with nothing unanswered ends an opening. */
const QUIET_MS = 1500;

interface Opening {
  /** The command name of each crossing, in order. */
  commands: string[];
  unanswered: number;
}

/** Counts the page's commands from its side of the bridge; installed once per page. */
const countCrossings = `
  if (!window.__crossings) {
    window.__crossings = { commands: [], answered: 0 };
    document.addEventListener("orvanta-shell:request", (event) => {
      window.__crossings.commands.push(/"cmd":"([^"]*)"/.exec(String(event.detail))?.[1] ?? "?");
    });
    document.addEventListener("orvanta-shell:reply", () => { window.__crossings.answered += 1; });
  }`;

/** Clicks the first unread row and answers the crossings from the click until the page is quiet. */
const openUnread = `
  const [quietMs] = arguments;
  const crossings = window.__crossings;
  const row = document.querySelector(".email-row.is-unread");
  if (!row) { done(null); return; }
  const commandsBefore = crossings.commands.length;
  const answeredBefore = crossings.answered;
  let seen = -1, quietSince = performance.now();
  const settled = () => {
    const sent = crossings.commands.length - commandsBefore;
    const unanswered = sent - (crossings.answered - answeredBefore);
    if (sent !== seen) { seen = sent; quietSince = performance.now(); }
    if (sent > 0 && unanswered <= 0 && performance.now() - quietSince >= quietMs) {
      done({ commands: crossings.commands.slice(commandsBefore), unanswered });
    } else {
      setTimeout(settled, 100);
    }
  };
  row.click();
  settled();`;

console.log(await followUsersCompositing(binary));
const service = await MailService.start(servicePort);
const driven = await Program.start(binary);
try {
  await signInThroughForm(driven.session, team, 20);
  // Let the first screen's own requests end before counting.
  await new Promise((settle) => setTimeout(settle, 3000));
  await driven.session.execute(countCrossings);
  const openings: Opening[] = [];
  for (let index = 0; index < messages; index++) {
    const opening = await driven.session.executeAsync<Opening | null>(openUnread, QUIET_MS);
    if (!opening) break;
    openings.push(opening);
  }
  if (openings.length === 0) throw new Error("no unread message to open");

  const all = openings.flatMap((opening) => opening.commands);
  const requests = all.filter((command) => command === "http.fetch").length;
  const httpCrossings = all.filter((command) => command.startsWith("http.")).length;
  const byCommand = new Map<string, number>();
  for (const command of all) byCommand.set(command, (byCommand.get(command) ?? 0) + 1);
  console.log(`unread messages opened: ${openings.length}`);
  console.log(
    `HTTP requests: ${requests}, HTTP crossings: ${httpCrossings}, crossings per request = ${(httpCrossings / requests).toFixed(2)}`,
  );
  console.log(
    `all crossings: ${all.length}, per opened message = ${(all.length / openings.length).toFixed(1)}; HTTP requests per opened message = ${(requests / openings.length).toFixed(1)}`,
  );
  console.log(`  by command: ${[...byCommand].map(([command, count]) => `${command} ${count}`).join(", ")}`);
} finally {
  await driven.stop();
  await service.stop();
}
