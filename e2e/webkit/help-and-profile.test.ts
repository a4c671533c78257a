// The help center's search field and the profile page in the real window, with real clicks and keys
// from the display server: the field has one clear button (ours), typed words find their guides in
// the interface language's own case rules, and the profile signature reads as its lines. Leaves
// screenshots in e2e/artifacts/webkit (help-search-*, profile-signature-*).
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { resolve } from "node:path";
import { promisify } from "node:util";
import { after, before, describe, it } from "node:test";
import { MailService } from "../shared/mail-service.ts";
import { ProgramWindow, settle } from "./program-window.ts";
import { startSignedIn } from "./signed-in-window.ts";

const artifacts = resolve("e2e/artifacts/webkit");
const run = promisify(execFile);
const searchInput = ".help-search input";

let service: MailService;
let window: ProgramWindow;

/** Loads `path` in `locale` and `theme` at `width`, as the menus store them, and waits for `ready`. */
async function show(path: string, ready: string, { locale = "en", theme = "light", width = 1280 } = {}): Promise<void> {
  await window.run(
    `localStorage.setItem('orvanta-locale', arguments[0]);
     document.cookie = 'app_locale=' + arguments[0] + '; Path=/; Max-Age=31536000; SameSite=Lax';
     localStorage.setItem('orvanta-theme', arguments[1]);
     document.cookie = 'app_theme=' + arguments[1] + '; Path=/; Max-Age=31536000; SameSite=Lax';
     history.replaceState(null, '', arguments[2]);`,
    locale,
    theme,
    path,
  );
  await window.reload();
  await window.program.session.command("POST", "/window/rect", { width, height: width === 1280 ? 860 : 640 });
  await window.waitFor(
    `return innerWidth === ${width} && document.documentElement.lang === ${JSON.stringify(locale)} && (${ready})`,
  );
  await settle(300);
}

/**
 * A real click of the pointer at a point of the page. Just after the window was resized and its
 * page reloaded, the display server's first press can arrive before the window takes pointer
 * input again and reach nothing; the click is then sent again, until the page sees its press.
 */
async function clickAt(x: number, y: number): Promise<void> {
  const rect = await window.program.session.windowRect();
  const [sx, sy] = [String(Math.round(rect.x + x)), String(Math.round(rect.y + y))];
  await window.run(
    "window.__presses = 0; addEventListener('pointerdown', () => (window.__presses += 1), { capture: true, once: true });",
  );
  for (let attempt = 0; attempt < 5; attempt++) {
    await run("xdotool", ["mousemove", sx, sy]);
    await settle(100);
    await run("xdotool", ["click", "1"]);
    await settle(300);
    if (await window.run<boolean>("return window.__presses > 0")) return;
  }
  assert.fail(`no press reached the page at ${x},${y}`);
}

async function centreOf(selector: string): Promise<{ x: number; y: number; right: number }> {
  return window.run(
    "const b = document.querySelector(arguments[0]).getBoundingClientRect(); return { x: b.left + b.width / 2, y: b.top + b.height / 2, right: b.right };",
    selector,
  );
}

/** Clicks into the search field and types the text with real keys. */
async function typeSearch(text: string): Promise<void> {
  const field = await centreOf(searchInput);
  await clickAt(field.x, field.y);
  // At a person's pace: each key lands before the next is pressed.
  for (let end = 1; end <= text.length; end++) {
    await run("xdotool", ["type", text[end - 1]]);
    const prefix = JSON.stringify(text.slice(0, end));
    for (
      let wait = 0;
      wait < 20 &&
      !(await window.run<boolean>(`return document.querySelector(arguments[0]).value === ${prefix}`, searchInput));
      wait++
    ) {
      await settle(50);
    }
  }
  const typed = await window.run<{ value: string; focused: string }>(
    "const input = document.querySelector(arguments[0]); return { value: input.value, focused: document.activeElement?.tagName ?? '' };",
    searchInput,
  );
  assert.equal(typed.value, text, `the keys went to ${typed.focused}, not the search field`);
}

const searchValue = () => window.run<string>(`return document.querySelector('${searchInput}').value`);
const shownGuides = () =>
  window.run<string[]>("return [...document.querySelectorAll('.help-guide')].map((guide) => guide.dataset.helpTopic)");

before(async () => {
  ({ service, window } = await startSignedIn(artifacts, { dataPrefix: "orvanta-help-" }));
});

after(async () => {
  await window?.stop();
  await service?.stop();
});

describe("the help search field and the profile page in the real window", () => {
  for (const [theme, width] of [
    ["light", 1280],
    ["dark", 960],
  ] as const) {
    it(`(${theme}, ${width} px) the search field has one clear button, ours`, async () => {
      await show("/help", "document.querySelector('.help-guide') !== null", { theme, width });
      await typeSearch("imap");
      await window.screenshot(`help-search-${theme}-${width}`);
      const field = await centreOf(searchInput);
      // Where the engine draws the clear button of its own in a search field: the inner right end.
      await clickAt(field.right - 8, field.y);
      assert.equal(
        await searchValue(),
        "imap",
        "a click at the field's right end cleared it: the engine's own clear button is there",
      );
      const clear = await centreOf(".help-search__clear");
      await clickAt(clear.x, clear.y);
      await window.waitFor(`return document.querySelector('${searchInput}').value === ''`);
      assert.equal(await window.run<boolean>("return document.querySelector('.help-search__clear') === null"), true);
      // The field takes the next click and the typing that follows.
      await typeSearch("smtp");
      assert.deepEqual(await shownGuides(), ["email-apps"]);
    });
  }

  it("in Azerbaijani, typing iki finds the guide on İki mərhələli doğrulama", async () => {
    await show("/help", "document.querySelector('.help-guide') !== null", { locale: "az" });
    await typeSearch("iki");
    await window.screenshot("help-search-az");
    assert.ok((await shownGuides()).includes("account"), `shown: ${(await shownGuides()).join(", ")}`);
  });

  for (const [theme, width] of [
    ["light", 1280],
    ["dark", 960],
  ] as const) {
    it(`(${theme}, ${width} px) the profile signature reads as its lines, not its markup`, async () => {
      await show("/settings/profile", "document.querySelector('.profile-hero') !== null", { theme, width });
      const signature = await window.run<string>("return document.querySelector('textarea.input--textarea').value");
      await window.screenshot(`profile-signature-${theme}-${width}`);
      assert.equal(signature, "Anna Lindqvist\nProduct Manager · Orvanta Demo");
      assert.equal(
        await window.run<string>("return document.querySelector('.set-card__hint')?.textContent ?? ''"),
        "Everything is up to date.",
      );
    });
  }
});
