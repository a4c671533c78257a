// The print dialog waits for the pictures of the printed copy, but never long.

export const imageWaitLimit = 1500;

/** Calls `done` once, when every picture in the container has loaded or failed, or at the limit. */
export function waitForImages(container: Element, done: () => void): void {
  let finished = false;
  const finish = () => {
    if (finished) return;
    finished = true;
    done();
  };
  const pending = [...container.querySelectorAll("img")].filter((image) => !image.complete);
  if (pending.length === 0) {
    requestAnimationFrame(() => requestAnimationFrame(finish));
    return;
  }
  let left = pending.length;
  const countDown = () => {
    left -= 1;
    if (left === 0) finish();
  };
  for (const image of pending) {
    let heard = false;
    const once = () => {
      if (heard) return;
      heard = true;
      countDown();
    };
    image.addEventListener("load", once, { once: true });
    image.addEventListener("error", once, { once: true });
  }
  window.setTimeout(finish, imageWaitLimit);
}
