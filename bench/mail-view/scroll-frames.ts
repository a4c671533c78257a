// Frames while scrolling the message list: the list is scrolled 120 px an animation frame until
// `pages` more pages of rows have been added and shown, and the frames' deltas are taken in the page.
import type { Session } from "../../e2e/webkit/webdriver.ts";

export interface ScrolledFrames {
  /** Animation frame deltas, ms. */
  deltas: number[];
  /** Rows in the list at the end. */
  rows: number;
  /** Rows of one page, as the list showed at the start. */
  perPage: number;
}

const scrollPages = `
  const [pages] = arguments;
  const row = document.querySelector(".email-row");
  let list = row.parentElement;
  while (list && !(list.scrollHeight > list.clientHeight && getComputedStyle(list).overflowY !== "visible")) list = list.parentElement;
  const perPage = document.querySelectorAll(".email-row").length;
  const wanted = perPage * (pages + 1);
  const deltas = [];
  let last = performance.now();
  const started = last;
  const frame = (now) => {
    deltas.push(now - last);
    last = now;
    const rows = document.querySelectorAll(".email-row").length;
    if ((rows >= wanted && list.scrollTop + list.clientHeight >= list.scrollHeight - 1) || now - started > 90000) {
      return done({ deltas, rows, perPage });
    }
    list.scrollTop += 120;
    requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);`;

/** Scrolls the shown list by `pages` pages (at most 90 s) and answers the frames meanwhile. */
export function scrollFrames(page: Session, pages: number): Promise<ScrolledFrames> {
  return page.executeAsync<ScrolledFrames>(scrollPages, pages);
}
