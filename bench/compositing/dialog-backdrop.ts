// A confirmation dialog over the mail view, with its blurred backdrop over the whole window: the
// sign-out question of the sidebar's "Log out all accounts", which does nothing until confirmed and
// is cancelled here. Each opening is timed in the page from the click to the end of the frame that
// paints the dialog, and the animation frames of its appearance are kept: those from the click up
// to `FRAMES_AFTER` frames after the painting one.
import type { Session } from "../../e2e/webkit/webdriver.ts";
import { whenInDocument } from "../page/document-wait.ts";

const FRAMES_AFTER = 10;
// Under software rendering one frame of the blurred backdrop has taken seconds: the bound stays
// under the driver's 30 s for a script.
const BOUND_MS = 25_000;

export interface DialogAppearance {
  /** Click to the end of the frame that painted the dialog (the start of the next one), ms. */
  shownMs: number;
  /** Animation frames from the click to the one that painted the dialog (1: the next frame). */
  framesToShown: number;
  /** Frame deltas of the appearance, ms. */
  deltas: number[];
}

const openDialog = `
  const [framesAfter, boundMs] = arguments;
  const button = [...document.querySelectorAll(".sidebar__bottom button.folder-item")]
    .find((item) => item.textContent.trim() === "Log out all accounts");
  if (!button) return done(null);
  const deltas = [];
  const started = performance.now();
  let last = started;
  let paintingFrame = null;
  const frame = (now) => {
    deltas.push(now - last);
    last = now;
    if (paintingFrame === null && document.querySelector(".confirm-modal .modal-backdrop")) paintingFrame = deltas.length;
    if (paintingFrame !== null && deltas.length >= paintingFrame + framesAfter) {
      const shownMs = deltas.slice(0, paintingFrame + 1).reduce((sum, delta) => sum + delta, 0);
      return done({ shownMs, framesToShown: paintingFrame, deltas });
    }
    if (now - started > boundMs) return done(null);
    requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);
  button.click();`;

const cancelDialog = `
  const cancel = document.querySelector(".confirm-modal .confirm-dialog__foot .btn--secondary");
  if (!cancel) return done(false);
  cancel.click();
  whenInDocument(() => document.querySelector(".confirm-modal") === null, done, 10000);
  ${whenInDocument}`;

/** Opens and cancels the sign-out question `times` times in the signed-in mail view. */
export async function dialogAppearances(page: Session, times: number): Promise<DialogAppearance[]> {
  const appearances: DialogAppearance[] = [];
  for (let time = 0; time < times; time++) {
    const appearance = await page.executeAsync<DialogAppearance | null>(openDialog, FRAMES_AFTER, BOUND_MS);
    if (appearance === null) {
      throw new Error(
        `the sign-out question did not show, or not ${FRAMES_AFTER} frames after it within ${BOUND_MS / 1000} s (no "Log out all accounts" in the sidebar?)`,
      );
    }
    appearances.push(appearance);
    if (!(await page.executeAsync<boolean>(cancelDialog)))
      throw new Error("the sign-out question did not close on Cancel");
  }
  return appearances;
}
