import assert from "node:assert/strict";
import { afterEach, describe, it } from "node:test";
import { JSDOM } from "jsdom";
import { whenInDocument } from "./document-wait.ts";

interface PageWait {
  window: JSDOM["window"];
  /** The answers `then` got, in order. */
  answers: boolean[];
  /** How many timers the wait set. */
  timers: () => number;
}

const pages: JSDOM["window"][] = [];
// Closing a page ends its timers, so that a wait that goes on polling fails its test instead of hanging the run.
afterEach(() => {
  for (const window of pages.splice(0)) window.close();
});

/** A page with the wait's script in it, waiting for `ready` (evaluated in the page). */
function waitIn(ready: string, timeoutMs = 30_000): PageWait {
  const { window } = new JSDOM(`<!doctype html><body><p id="text">old</p><div id="box"></div></body>`, {
    runScripts: "outside-only",
  });
  pages.push(window);
  let timers = 0;
  const setTimer = window.setTimeout.bind(window);
  window.setTimeout = ((handler: () => void, ms?: number) => {
    timers += 1;
    return setTimer(handler, ms);
  }) as typeof window.setTimeout;
  const answers: boolean[] = [];
  Object.assign(window, { answer: (shown: boolean) => answers.push(shown) });
  window.eval(`${whenInDocument}; whenInDocument(() => ${ready}, answer, ${timeoutMs});`);
  return { window, answers, timers: () => timers };
}

const settled = () => new Promise((resolve) => setTimeout(resolve, 0));

describe("whenInDocument", () => {
  it("answers at once, without a timer, when the thing is there at the start", () => {
    const page = waitIn(`document.getElementById("box") !== null`);
    assert.deepEqual(page.answers, [true]);
    assert.equal(page.timers(), 0);
  });

  // Each change the benches wait for: rows added, a class set, a text changed.
  const changes = [
    {
      name: "an element added",
      ready: `document.querySelector(".row") !== null`,
      change: (d: Document) =>
        d.getElementById("box")!.append(Object.assign(d.createElement("div"), { className: "row" })),
    },
    {
      name: "a class set",
      ready: `document.getElementById("box").classList.contains("is-active")`,
      change: (d: Document) => d.getElementById("box")!.classList.add("is-active"),
    },
    {
      name: "a text changed in place",
      ready: `document.getElementById("text").textContent === "new"`,
      change: (d: Document) => ((d.getElementById("text")!.firstChild as Text).data = "new"),
    },
  ];
  for (const { name, ready, change } of changes) {
    it(`answers once after ${name}, not before`, async () => {
      const page = waitIn(ready);
      page.window.document.body.append(page.window.document.createElement("span")); // a change that does not make it ready
      await settled();
      assert.deepEqual(page.answers, []);
      change(page.window.document);
      await settled();
      assert.deepEqual(page.answers, [true]);
      change(page.window.document);
      await settled();
      assert.deepEqual(page.answers, [true]);
    });
  }

  it("sets no timer but its bound while it waits: nothing polls the page", async () => {
    const page = waitIn(`document.querySelectorAll(".row").length >= 3`);
    for (let row = 0; row < 3; row++) {
      page.window.document.body.append(Object.assign(page.window.document.createElement("div"), { className: "row" }));
      await settled();
    }
    assert.deepEqual(page.answers, [true]);
    assert.equal(page.timers(), 1);
  });

  it("answers false at its bound when the thing never shows", async () => {
    const page = waitIn(`document.querySelector(".never") !== null`, 5);
    await new Promise((resolve) => setTimeout(resolve, 50));
    assert.deepEqual(page.answers, [false]);
  });
});
