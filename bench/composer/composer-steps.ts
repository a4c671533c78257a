// What the composer benches do in the real program's page: open a row, open the composer by its
// key and wait for its quote, type keys one by one timing each to its painted character, close it.
import type { Session } from "../../e2e/webkit/webdriver.ts";
import { whenInDocument } from "../page/document-wait.ts";
import { THREAD_MESSAGES } from "./thread-message.ts";

// Presses `key` on the window and answers the ms to the frame after the editor holds `quotes`
// blockquotes (null: not within 30 s).
const openByKey = `
  const [key, quotes] = arguments;
  const started = performance.now();
  window.dispatchEvent(new KeyboardEvent("keydown", { key, bubbles: true }));
  const shown = () => {
    const editor = document.querySelector(".compose-editor");
    return editor !== null && editor.querySelectorAll("blockquote").length >= quotes;
  };
  whenInDocument(shown, (ok) => (ok ? requestAnimationFrame(() => done(performance.now() - started)) : done(null)));
  ${whenInDocument}`;

const watchKeystrokes = `
  const editor = document.querySelector(".compose-editor");
  editor.focus();
  window.__keystrokes = [];
  let pressedAt = 0;
  editor.addEventListener("keydown", (event) => { pressedAt = event.timeStamp; });
  editor.addEventListener("input", () => requestAnimationFrame(() => window.__keystrokes.push(performance.now() - pressedAt)));`;

/** Opens the composer with `key` ("r" reply, "c" new message); ms to its painted quote. */
export async function openComposer(page: Session, key: string, quotes: number): Promise<number> {
  const ms = await page.executeAsync<number | null>(openByKey, key, quotes);
  if (ms === null) throw new Error(`the composer did not show ${quotes} quotes within 30 s`);
  return ms;
}

/** Types `count` letters into the open editor; each one's ms from its key event to the frame after the editor took it. */
export async function typeKeys(page: Session, count: number): Promise<number[]> {
  await page.execute(watchKeystrokes);
  for (let index = 0; index < count; index++) {
    const key = String.fromCharCode(97 + (index % 26));
    await page.command("POST", "/actions", {
      actions: [
        {
          type: "key",
          id: "keyboard",
          actions: [
            { type: "keyDown", value: key },
            { type: "keyUp", value: key },
          ],
        },
      ],
    });
    await page.waitFor(`return window.__keystrokes.length >= ${index + 1}`);
  }
  return page.execute<number[]>("return window.__keystrokes");
}

export async function closeComposer(page: Session): Promise<void> {
  await page.click(".compose-cancel");
  await page.waitFor("return document.querySelector('.compose') === null");
}

export async function openRow(page: Session, index: number): Promise<void> {
  await page.execute(`document.querySelectorAll('.email-row')[${index}].click()`);
  await page.waitFor("return document.querySelector('.reading-subject') !== null");
}

/**
 * Keystrokes in a reply to the thread (the first row, see thread-message.ts) and in an empty new
 * message: `count` of each, ms from key to painted character.
 */
export async function replyAndNewMessageKeystrokes(
  page: Session,
  count: number,
): Promise<{ thread: number[]; empty: number[] }> {
  await openRow(page, 0);
  await openComposer(page, "r", THREAD_MESSAGES + 1);
  const thread = await typeKeys(page, count);
  await closeComposer(page);
  await openComposer(page, "c", 0);
  const empty = await typeKeys(page, count);
  await closeComposer(page);
  return { thread, empty };
}
