// The composer in the real program: keystroke to painted character with a reply to a 200-message
// quoted thread in the editor, against the same in an empty new message; and the time from the
// reply key to the painted composer, for that thread against a one-paragraph message. Run under a
// display and a session bus, from the repository root, against the stand-in on the port the
// program is built for:
//   xvfb-run -a -s "-screen 0 1920x1080x24" dbus-run-session -- \
//     node --import tsx bench/composer/typing.ts [program] [keystrokes] [opens]
// The thread is one message whose HTML body holds 200 earlier messages (thread-message.ts); the
// stand-in answers that message's read with it. A keystroke is timed in the page from the key event
// to the animation frame after the editor took the character.
import { resolve } from "node:path";
import { MailService } from "../../e2e/shared/mail-service.ts";
import { anna } from "../../e2e/shared/sign-in-scenarios.ts";
import { Program } from "../../e2e/webkit/webdriver.ts";
import { signInThroughForm } from "../mail-view/driven-program.ts";
import { servicePort } from "../mail-view/service-port.ts";
import { median } from "../startup/series.mjs";
import { followUsersCompositing } from "../startup/trace-startup.mjs";
import { closeComposer, openComposer, openRow, replyAndNewMessageKeystrokes } from "./composer-steps.ts";
import { serveThreadAndNote, THREAD_MESSAGES } from "./thread-message.ts";

const [program = "build/orvanta-mail", keystrokesText = "40", opensText = "7"] = process.argv.slice(2);
const keystrokes = Number(keystrokesText);
const opens = Number(opensText);
const binary = resolve(program);

const ms = (value: number) => `${value.toFixed(1)} ms`;

async function main(): Promise<void> {
  console.log(await followUsersCompositing(binary));
  const service = await MailService.start(servicePort);
  const driven = await Program.start(binary);
  try {
    await serveThreadAndNote(service, anna);
    const page = driven.session;
    await signInThroughForm(page, anna, 2);

    // The reply's own quote, and inside it the thread's messages.
    const openTimes = async (row: number, quotes: number) => {
      await openRow(page, row);
      const times: number[] = [];
      for (let run = 0; run < opens; run++) {
        times.push(await openComposer(page, "r", quotes));
        await closeComposer(page);
      }
      return median(times);
    };
    const openThread = await openTimes(0, THREAD_MESSAGES + 1);
    const openSmall = await openTimes(1, 1);
    const typed = await replyAndNewMessageKeystrokes(page, keystrokes);
    const threadKeys = median(typed.thread);
    const emptyKeys = median(typed.empty);

    console.log(
      `keystroke to paint, reply to a ${THREAD_MESSAGES}-message thread: ${ms(threadKeys)}; empty editor: ${ms(emptyKeys)}; ratio ${(threadKeys / emptyKeys).toFixed(2)} (medians of ${keystrokes})`,
    );
    console.log(
      `reply key to painted composer, ${THREAD_MESSAGES}-message thread: ${ms(openThread)}; one paragraph: ${ms(openSmall)}; ratio ${(openThread / openSmall).toFixed(2)} (medians of ${opens})`,
    );
  } finally {
    await driven.stop();
    await service.stop();
  }
}

await main();
