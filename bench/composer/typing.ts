// The composer in the real program: keystroke to painted character with a reply to a 200-message
// quoted thread in the editor, against the same in an empty new message; and the time from the
// reply key to the painted composer, for that thread against a one-paragraph message. Run under a
// display and a session bus, from the repository root, against the stand-in on the port the
// program is built for:
//   xvfb-run -a -s "-screen 0 1920x1080x24" dbus-run-session -- \
//     node --import tsx bench/composer/typing.ts [program] [keystrokes] [opens]
// The thread is one message whose HTML body holds 200 earlier messages, each under its attribution
// in its own blockquote, as long reply chains arrive; the stand-in answers that message's read with
// it. A keystroke is timed in the page from the key event to the animation frame after the editor
// took the character.
import { resolve } from "node:path";
import { MailService } from "../../e2e/shared/mail-service.ts";
import { anna } from "../../e2e/shared/sign-in-scenarios.ts";
import { Program, type Session } from "../../e2e/webkit/webdriver.ts";
import { signInThroughForm } from "../mail-view/driven-program.ts";
import { median } from "../startup/trace-startup.mjs";

const [program = "build/orvanta-mail", keystrokesText = "40", opensText = "7"] = process.argv.slice(2);
const keystrokes = Number(keystrokesText);
const opens = Number(opensText);
const port = Number(process.env.ORVANTA_SERVICE_PORT ?? 8731);
const THREAD_MESSAGES = 200;

function threadHtml(): string {
  const parts: string[] = [];
  for (let index = THREAD_MESSAGES; index >= 1; index--) {
    const day = String((index % 28) + 1).padStart(2, "0");
    parts.push(
      `<div class="quote-attribution">On Mon, Mar ${day}, 2026 at 10:${String(index % 60).padStart(2, "0")}, Person ${index} &lt;p${index}@example.test&gt; wrote:</div>`,
      `<blockquote style="margin:0 0 0 0.8ex;border-left:3px solid #ccc;padding-left:1ex">`,
      `<p>Message ${index} of the thread. We went over the <b>numbers</b> again and the plan still holds; `,
      `the <a href="https://example.test/doc/${index}">shared document</a> has the details.</p>`,
      `<table style="border-collapse:collapse"><tr><td style="padding:4px">Item ${index}</td><td style="padding:4px">${index * 17} EUR</td></tr></table>`,
      `<p style="color:#555">Sent from the office</p></blockquote>`,
    );
  }
  return parts.join("");
}

const openReply = `
  const started = performance.now();
  window.dispatchEvent(new KeyboardEvent("keydown", { key: arguments[0], bubbles: true }));
  const check = () => {
    const editor = document.querySelector(".compose-editor");
    if (!editor || editor.querySelectorAll("blockquote").length < arguments[1]) return setTimeout(check, 1);
    requestAnimationFrame(() => done(performance.now() - started));
  };
  check();`;

const watchKeystrokes = `
  const editor = document.querySelector(".compose-editor");
  editor.focus();
  window.__keystrokes = [];
  let pressedAt = 0;
  editor.addEventListener("keydown", (event) => { pressedAt = event.timeStamp; });
  editor.addEventListener("input", () => requestAnimationFrame(() => window.__keystrokes.push(performance.now() - pressedAt)));`;

async function typeKeys(page: Session, count: number): Promise<number[]> {
  await page.execute(watchKeystrokes);
  for (let index = 0; index < count; index++) {
    const key = String.fromCharCode(97 + (index % 26));
    await page.command("POST", "/actions", {
      actions: [{ type: "key", id: "keyboard", actions: [{ type: "keyDown", value: key }, { type: "keyUp", value: key }] }],
    });
    await page.waitFor(`return window.__keystrokes.length >= ${index + 1}`);
  }
  return page.execute<number[]>("return window.__keystrokes");
}

async function closeComposer(page: Session): Promise<void> {
  await page.click(".compose-cancel");
  await page.waitFor("return document.querySelector('.compose') === null");
}

async function openRow(page: Session, index: number): Promise<void> {
  await page.execute(`document.querySelectorAll('.email-row')[${index}].click()`);
  await page.waitFor("return document.querySelector('.reading-subject') !== null");
}

async function firstRowUids(service: MailService): Promise<number[]> {
  const call = async (path: string, token = "", init: RequestInit = {}) =>
    (await fetch(`${service.origin}${path}`, { ...init, headers: { Authorization: `Bearer ${token}`, "Content-Type": "application/json" } })).json();
  const { token } = await call("/api/mobile/auth/login", "", { method: "POST", body: JSON.stringify(anna) });
  const list = await call("/api/mail/messages?folder=INBOX", token);
  return (list.messages as { uid: number }[]).map((row) => row.uid);
}

const ms = (value: number) => `${value.toFixed(1)} ms`;

async function main(): Promise<void> {
  const service = await MailService.start(port);
  const driven = await Program.start(resolve(program));
  try {
    const [threadUid, smallUid] = await firstRowUids(service);
    await service.fault({
      path: `/api/mail/message/${threadUid}`,
      method: "GET",
      body: {
        uid: threadUid,
        folder: "INBOX",
        subject: "Budget thread",
        from: { name: "Person 201", address: "p201@example.test" },
        to: [{ address: anna.email }],
        date: "2026-03-30T10:00:00Z",
        htmlBody: threadHtml(),
        attachments: [],
      },
    });
    await service.fault({
      path: `/api/mail/message/${smallUid}`,
      method: "GET",
      body: { uid: smallUid, folder: "INBOX", subject: "Short note", from: { address: "p1@example.test" }, date: "2026-03-30T10:00:00Z", htmlBody: "<p>See you at ten.</p>", attachments: [] },
    });
    const page = driven.session;
    await signInThroughForm(page, anna, 2);

    // The reply's own quote, and inside it the thread's messages.
    const openTimes = async (row: number, quotes: number) => {
      await openRow(page, row);
      const times: number[] = [];
      for (let run = 0; run < opens; run++) {
        times.push(await page.executeAsync<number>(openReply, "r", quotes));
        await closeComposer(page);
      }
      return median(times);
    };
    const openThread = await openTimes(0, THREAD_MESSAGES + 1);
    const openSmall = await openTimes(1, 1);

    await openRow(page, 0);
    await page.executeAsync(openReply, "r", THREAD_MESSAGES + 1);
    const threadKeys = median(await typeKeys(page, keystrokes));
    await closeComposer(page);
    await page.executeAsync(openReply, "c", 0);
    const emptyKeys = median(await typeKeys(page, keystrokes));
    await closeComposer(page);

    console.log(`keystroke to paint, reply to a ${THREAD_MESSAGES}-message thread: ${ms(threadKeys)}; empty editor: ${ms(emptyKeys)}; ratio ${(threadKeys / emptyKeys).toFixed(2)} (medians of ${keystrokes})`);
    console.log(`reply key to painted composer, ${THREAD_MESSAGES}-message thread: ${ms(openThread)}; one paragraph: ${ms(openSmall)}; ratio ${(openThread / openSmall).toFixed(2)} (medians of ${opens})`);
  } finally {
    await driven.stop();
    await service.stop();
  }
}

await main();
