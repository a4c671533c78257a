// The interface in Azerbaijani and Russian in the real window: the mailbox, the reader, the composer,
// the help center and two settings pages, each left as a screenshot in e2e/artifacts/webkit
// (languages-<code>-<screen>.png) to be looked at for clipped and overflowing texts. Each screen is
// also checked for text that runs out of its box, the fault the longer translations cause.
import assert from "node:assert/strict";
import { resolve } from "node:path";
import { after, before, describe, it } from "node:test";
import { MailService } from "../shared/mail-service.ts";
import { ProgramWindow } from "./program-window.ts";
import { startSignedIn } from "./signed-in-window.ts";

const artifacts = resolve("e2e/artifacts/webkit");

let service: MailService;
let window: ProgramWindow;

before(async () => {
  ({ service, window } = await startSignedIn(artifacts));
});

after(async () => {
  await window?.stop();
  await service?.stop();
});

/** Loads `path` in `locale` and `theme`, stored as the menus store them, and waits for `ready`. */
async function show(locale: string, path: string, ready: string, theme = "light"): Promise<void> {
  await window.run(
    `localStorage.setItem('orvanta-locale', arguments[0]);
     document.cookie = 'app_locale=' + arguments[0] + '; Path=/; Max-Age=31536000; SameSite=Lax';
     localStorage.setItem('orvanta-theme', arguments[2]);
     document.cookie = 'app_theme=' + arguments[2] + '; Path=/; Max-Age=31536000; SameSite=Lax';
     history.replaceState(null, '', arguments[1]);`,
    locale,
    path,
    theme,
  );
  await window.reload();
  await window.waitFor(`return document.documentElement.lang === ${JSON.stringify(locale)} && (${ready})`);
  await new Promise((settle) => setTimeout(settle, 400));
}

/**
 * Visible texts that are cut off or spill out: a run of text reaching sideways past any box it sits
 * in, up to the first one that scrolls, or past an ancestor that clips its overflow.
 * Texts cut on purpose (an ellipsis on subjects and previews, a line clamp on summaries) and
 * tooltips are left out.
 */
const overflowing = () =>
  window.run<string[]>(`
    const found = new Set();
    const skip = (el) => el.closest('[role=tooltip], .visually-hidden, [aria-hidden=true], .email-row');
    const shown = (el) => {
      for (let at = el; at; at = at.parentElement) {
        const style = getComputedStyle(at);
        if (style.display === 'none' || style.visibility === 'hidden' || style.opacity === '0') return false;
        if (style.textOverflow === 'ellipsis' || (style.webkitLineClamp && style.webkitLineClamp !== 'none')) return false;
      }
      return true;
    };
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      const el = node.parentElement;
      if (!node.textContent.trim() || !el || skip(el) || !shown(el)) continue;
      const range = document.createRange();
      range.selectNodeContents(node);
      const text = range.getBoundingClientRect();
      if (!text.width) continue;
      let box = el;
      while (box.parentElement && getComputedStyle(box).display === 'inline') box = box.parentElement;
      let cut = false;
      for (let at = box; at && at !== document.body && !cut; at = at.parentElement) {
        const style = getComputedStyle(at);
        if (style.display === 'contents' || style.position === 'fixed') continue;
        const rect = at.getBoundingClientRect();
        if (!rect.width) continue;
        cut = text.left < rect.left - 1 || text.right > rect.right + 1;
        // Past a scrolling box the text is scrolled away, not cut.
        if ([style.overflowX, style.overflowY].some((value) => value === 'auto' || value === 'scroll')) break;
        if ([style.overflowX, style.overflowY].some((value) => value === 'hidden' || value === 'clip')) {
          cut ||= text.top < rect.top - 1 || text.bottom > rect.bottom + 1;
        }
        // A box placed on purpose (a badge over an avatar) answers only for itself.
        if (style.position === 'absolute') break;
      }
      if (cut) found.add(box.tagName.toLowerCase() + '.' + [...box.classList].join('.') + ': ' + node.textContent.trim().slice(0, 60));
    }
    return [...found];`);

const screens: { name: string; path: string; ready: string; theme?: string; open?: () => Promise<void> }[] = [
  { name: "mailbox", path: "/inbox", ready: "document.querySelector('.email-row') !== null" },
  {
    name: "reader",
    path: "/inbox",
    ready: "document.querySelector('.email-row') !== null",
    open: async () => {
      await window.run("document.querySelector('.email-row').click()");
      await window.waitFor("return document.querySelector('.reading-subject') !== null");
      await new Promise((settle) => setTimeout(settle, 600));
    },
  },
  {
    name: "composer",
    path: "/inbox",
    ready: "document.querySelector('.btn-compose') !== null",
    open: async () => {
      await window.run("document.querySelector('.btn-compose').click()");
      await window.waitFor("return document.querySelector('.compose-editor') !== null");
    },
  },
  { name: "help", path: "/help", ready: "document.querySelector('.help-guide') !== null" },
  {
    name: "help-article",
    path: "/help",
    ready: "document.querySelector('.help-article__toggle') !== null",
    open: async () => {
      await window.run("document.querySelectorAll('.help-topic-card')[3].click()");
      await window.run("document.querySelector('.help-article__toggle').click()");
      await window.waitFor("return document.querySelector('.help-article__content') !== null");
      await new Promise((settle) => setTimeout(settle, 800));
    },
  },
  {
    name: "help-apps",
    path: "/help",
    ready: "document.querySelector('.help-topic-card') !== null",
    open: async () => {
      await window.run("document.querySelectorAll('.help-topic-card')[4].click()");
      await window.waitFor("return document.querySelector('.help-connection-card') !== null");
      await new Promise((settle) => setTimeout(settle, 800));
    },
  },
  { name: "help-dark", path: "/help", ready: "document.querySelector('.help-guide') !== null", theme: "dark" },
  { name: "settings-advanced", path: "/settings/advanced", ready: "document.querySelector('.set-card') !== null" },
  { name: "settings-rules", path: "/settings/rules", ready: "document.querySelector('.set-card') !== null" },
];

describe("the check for text out of its box", () => {
  it("finds a label cut by a clipping box and a count spilling out of a narrow row", async () => {
    await show("ru", "/inbox", "document.querySelector('.btn-compose') !== null");
    await window.run(`
      document.querySelector('.btn-compose').style.cssText = 'width: 3rem; overflow: hidden';
      document.querySelector('.folder-item:has(.folder-badge)').style.cssText = 'width: 2rem; white-space: nowrap';`);
    const found = await overflowing();
    await window.run(
      "document.querySelector('.btn-compose').style.cssText = ''; document.querySelector('.folder-item:has(.folder-badge)').style.cssText = ''",
    );
    assert.ok(
      found.some((text) => text.includes("Написать письмо")),
      JSON.stringify(found),
    );
    assert.ok(
      found.some((text) => text.startsWith("span.folder-badge")),
      JSON.stringify(found),
    );
  });
});

type Screen = (typeof screens)[number];

/** Shows one screen in `locale`, leaves its screenshot and fails on text out of its box. */
async function check(locale: string, screen: Screen, shot: string): Promise<void> {
  await show(locale, screen.path, screen.ready, screen.theme);
  await screen.open?.();
  await window.screenshot(`languages-${locale}-${shot}`);
  assert.deepEqual(await overflowing(), []);
}

for (const locale of ["az", "ru"]) {
  describe(`the interface in ${locale}`, () => {
    for (const screen of screens) {
      it(`shows the ${screen.name} without text running out of its box`, () => check(locale, screen, screen.name));
    }
  });
}
