// The open message in the real window: opening an inbox row by its subject, and reaching into the
// sandboxed frame that shows its body (in the frame's own world, as its scripts see it).
import assert from "node:assert/strict";
import type { Session } from "./webdriver.ts";
import type { ProgramWindow } from "./program-window.ts";

export const frameSelector = "iframe.email-frame";

/** The height the reader gives a frame until the frame's script first reports its document's. */
const unmeasuredHeight = "480px";

async function withinFrame<T>(window: ProgramWindow, act: (session: Session) => Promise<T>): Promise<T> {
  const session = window.program.session;
  await session.switchToFrame(frameSelector);
  try {
    return await act(session);
  } finally {
    await session.switchToFrame(null);
  }
}

/** Runs `script` inside the open message's frame. */
export const inFrame = <T>(window: ProgramWindow, script: string): Promise<T> =>
  withinFrame(window, (session) => session.execute<T>(script));

export const clickInFrame = (window: ProgramWindow, selector: string): Promise<void> =>
  withinFrame(window, (session) => session.click(selector));

/** The frame's height as the reader last set it from the frame's report, in pixels. */
export const frameHeight = (window: ProgramWindow): Promise<number> =>
  window.run<number>(`return parseFloat(document.querySelector('${frameSelector}').style.height)`);

/** Opens the inbox row with this subject and waits for its frame's first height report. */
export async function openMessage(window: ProgramWindow, subject: string): Promise<void> {
  const found = await window.run<boolean>(
    `const row = [...document.querySelectorAll('.email-row')].find((r) => r.querySelector('.email-row__subject-text')?.textContent === arguments[0]);
     row?.click();
     return Boolean(row);`,
    subject,
  );
  assert.ok(found, `no row "${subject}"`);
  await window.waitFor(
    `return document.querySelector('.reading-subject')?.textContent === ${JSON.stringify(subject)} &&
       document.querySelector('${frameSelector}')?.style.height !== '${unmeasuredHeight}'`,
  );
}
