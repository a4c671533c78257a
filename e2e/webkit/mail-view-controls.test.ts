// The mail view's controls in the real window, with real pointer input from the display server: the
// title-bar strip takes no control's press, the folded sidebar of a narrow window still opens every
// folder and names its icons, and no tooltip lies over a menu or outlives its button. Leaves
// screenshots in e2e/artifacts/webkit.
import assert from "node:assert/strict";
import { execFile, execFileSync } from "node:child_process";
import { resolve } from "node:path";
import { promisify } from "node:util";
import { after, before, describe, it } from "node:test";
import { MailService } from "../shared/mail-service.ts";
import { anna } from "../shared/sign-in-scenarios.ts";
import { ProgramWindow, servicePort, settle } from "./program-window.ts";
import { startSignedIn } from "./signed-in-window.ts";

const artifacts = resolve("e2e/artifacts/webkit");
const run = promisify(execFile);

let service: MailService;
let window: ProgramWindow;

/** A fresh page at `path`: the old one is marked, so its content never passes for the new page's. */
async function goTo(path: string): Promise<void> {
  await window.run(`window.__leaving = true; location.assign(${JSON.stringify(path)})`).catch(() => undefined);
  await window.waitFor(
    "return !window.__leaving && document.readyState === 'complete' && document.querySelector('.email-row') !== null",
  );
}

/** Moves the real pointer to a point of the page (the window's origin plus the page coordinates). */
async function pointAt(x: number, y: number): Promise<void> {
  const rect = await window.program.session.windowRect();
  await run("xdotool", ["mousemove", String(Math.round(rect.x + x)), String(Math.round(rect.y + y))]);
}

/** A real click of the primary button at the middle of the first element matching `selector`. */
async function clickAt(selector: string): Promise<void> {
  const box = await window.run<{ x: number; y: number } | null>(
    `const el = document.querySelector(arguments[0]); if (!el) return null;
     const b = el.getBoundingClientRect(); return { x: b.left + b.width / 2, y: b.top + b.height / 2 };`,
    selector,
  );
  assert.ok(box, `nothing matches ${selector}`);
  await pointAt(box.x, box.y);
  await run("xdotool", ["click", "1"]);
}

/**
 * Every visible control (button, link, field, message row, folder entry) whose box lies wholly inside
 * the regions that clip it, with the points of its box where another element is hit instead. The
 * points keep away from the corners, which a rounded control leaves to what is behind it.
 */
const controlsNotHit = () =>
  window.run<string[]>(`
    const selector = 'button, a[href], input, select, textarea, [role=button], [role=menuitem], .email-row';
    const points = [[0.5, 0.5], [0.5, 0.2], [0.5, 0.8], [0.25, 0.5], [0.75, 0.5]];
    const clipped = (el, box) => {
      if (box.top < 0 || box.left < 0 || box.bottom > innerHeight || box.right > innerWidth) return true;
      for (let up = el.parentElement; up; up = up.parentElement) {
        const style = getComputedStyle(up);
        if (style.overflowX === 'visible' && style.overflowY === 'visible') continue;
        const clip = up.getBoundingClientRect();
        if (box.top < clip.top - 0.5 || box.bottom > clip.bottom + 0.5 || box.left < clip.left - 0.5 || box.right > clip.right + 0.5) return true;
      }
      return false;
    };
    const missed = [];
    for (const el of document.querySelectorAll(selector)) {
      const box = el.getBoundingClientRect();
      const style = getComputedStyle(el);
      if (box.width < 4 || box.height < 4 || style.visibility === 'hidden' || Number(style.opacity) === 0 || clipped(el, box)) continue;
      for (const [fx, fy] of points) {
        const x = box.left + box.width * fx, y = box.top + box.height * fy;
        const hit = document.elementFromPoint(x, y);
        if (hit && (hit === el || el.contains(hit))) continue;
        const name = el.getAttribute('aria-label') || el.textContent.trim().slice(0, 24) || el.className;
        missed.push(name + ' at ' + Math.round(x) + ',' + Math.round(y) + ' hits ' + (hit ? hit.className || hit.tagName : 'nothing'));
        break;
      }
    }
    return missed;`);

before(async () => {
  ({ service, window } = await startSignedIn(artifacts, { dataPrefix: "orvanta-controls-" }));
});

after(async () => {
  await window?.stop();
  await service?.stop();
});

describe("the title-bar strip and the controls under it", () => {
  const impersonatedUser = { email: anna.email, name: "Anna Lindqvist", impersonator: "support@orvanta-demo.test" };
  for (const rail of [true, false]) {
    for (const width of [1280, 960]) {
      it(`every control takes a press anywhere on it at ${width} px, ${rail ? "with" : "without"} the account rail`, async () => {
        if (!rail && (await window.run<boolean>("return document.querySelector('.account-rail') !== null"))) {
          // The rail goes while the user is impersonated: the profile answer says so.
          await service.fault({ path: "/api/mail/user", method: "GET", body: impersonatedUser });
          await goTo("/inbox");
          await window.waitFor("return document.querySelector('.impersonation-banner') !== null");
        }
        await window.resize(width, 800);
        await window.click(".email-row");
        await window.waitFor("return document.querySelector('.reading-toolbar') !== null");
        // A folder scrolled up under the strip is as much a control as one in the middle.
        await window.run("document.querySelector('.sidebar__scroll').scrollTop = 60");
        await settle(200);
        const scrolled = await controlsNotHit();
        await window.run("document.querySelector('.sidebar__scroll').scrollTop = 0");
        await settle(200);
        const missed = [...new Set([...scrolled, ...(await controlsNotHit())])];
        await window.screenshot(`controls-strip-${width}-${rail ? "rail" : "no-rail"}`);
        assert.deepEqual(missed, []);
      });
    }
  }

  it("a real click on the profile's name opens the settings", async () => {
    await fetch(`http://127.0.0.1:${servicePort}/__control/faults`, { method: "DELETE" });
    await goTo("/inbox");
    await window.resize(1280, 800);
    await clickAt(".profile-btn__name");
    await window.waitFor("return document.querySelector('.settings-scroll') !== null");
    await goTo("/inbox");
  });
});

/** The names every visible entry of the sidebar's folded column stands for, by its place in the column. */
const foldedEntries = () =>
  window.run<{ x: number; y: number; name: string; accessible: string }[]>(`
    return [...document.querySelectorAll('.panel--sidebar button, .panel--sidebar a[href]')].flatMap((entry) => {
      const box = entry.getBoundingClientRect();
      const scroll = entry.closest('.sidebar__scroll')?.getBoundingClientRect();
      if (box.width === 0 || box.height === 0 || (scroll && (box.top < scroll.top || box.bottom > scroll.bottom))) return [];
      const text = entry.querySelector('.folder-item__label, .profile-btn__name, .btn-compose > span')?.textContent.trim();
      return [{ x: box.left + box.width / 2, y: box.top + box.height / 2, name: text || entry.getAttribute('aria-label') || entry.textContent.trim(),
        accessible: entry.getAttribute('aria-label') || entry.textContent.trim() }];
    });`);

const shownTooltips = () =>
  window.run<string[]>(
    "return [...document.querySelectorAll('[role=tooltip]')].filter((tip) => getComputedStyle(tip).visibility !== 'hidden' && Number(getComputedStyle(tip).opacity) > 0).map((tip) => tip.textContent)",
  );

describe("the folded sidebar of a narrow window", () => {
  for (const theme of ["light", "dark"] as const) {
    it(`names every icon beside it on hover and to assistive software (${theme})`, async () => {
      await window.resize(960, 800);
      await window.useTheme(theme);
      const entries = await foldedEntries();
      assert.ok(entries.length > 15, `only ${entries.length} entries in the column`);
      const unnamed: string[] = [];
      for (const entry of entries) {
        assert.notEqual(entry.accessible, "", `an entry at ${Math.round(entry.y)} has no accessible name`);
        await pointAt(entry.x, entry.y);
        let shown = await shownTooltips();
        for (let tries = 0; tries < 40 && !shown.includes(entry.name); tries++) {
          await settle(100);
          shown = await shownTooltips();
        }
        if (!shown.includes(entry.name)) unnamed.push(`${entry.name} (shown: ${JSON.stringify(shown)})`);
        if (entry.name === "Inbox") await window.screenshot(`folded-sidebar-tooltip-${theme}`);
      }
      await pointAt(700, 400);
      assert.deepEqual(unnamed, []);
    });
  }

  for (const folder of ["Website relaunch", "Assets", "2024 Q1"]) {
    it(`opens the nested folder "${folder}" from the full list shown on demand`, async () => {
      await window.resize(960, 800);
      await clickAt(".sidebar__unfold");
      await window.waitFor("return document.querySelector('.panel--sidebar.is-unfolded') !== null");
      if (folder === "Assets") await window.screenshot("folded-sidebar-unfolded");
      const entry = await window.run<string | null>(
        `document.getElementById('nested-entry')?.removeAttribute('id');
         const found = [...document.querySelectorAll('.panel--sidebar .folder-item')].find((item) => item.querySelector('.folder-item__label')?.textContent === arguments[0]);
         if (!found) return null; found.id = 'nested-entry'; return found.id;`,
        folder,
      );
      assert.ok(entry, `no entry "${folder}" in the unfolded list`);
      await clickAt("#nested-entry");
      await window.waitFor(
        `return document.querySelector('.list-header__greeting')?.textContent === ${JSON.stringify(folder)}`,
      );
      assert.equal(
        await window.run("return document.querySelector('.panel--sidebar.is-unfolded') === null"),
        true,
        "choosing a folder folds the list again",
      );
    });
  }

  it("folds the full list again on Escape and keeps its place in the row of columns", async () => {
    const listLeft = () =>
      window.run<number>("return Math.round(document.querySelector('.panel--list').getBoundingClientRect().left)");
    await window.useTheme("dark");
    const before = await listLeft();
    await clickAt(".sidebar__unfold");
    await window.waitFor("return document.querySelector('.panel--sidebar.is-unfolded') !== null");
    assert.equal(await listLeft(), before, "the list stays where it was under the unfolded sidebar");
    await window.screenshot("folded-sidebar-unfolded-dark");
    await run("xdotool", ["key", "Escape"]);
    await window.waitFor("return document.querySelector('.panel--sidebar.is-unfolded') === null");
    await window.useTheme("light");
  });
});

/** The program's windows the display server shows: the main window, and any tooltip or popup of the engine's own. */
async function programWindowsShown(): Promise<number> {
  const { stdout } = await run("xdotool", ["search", "--onlyvisible", "--classname", "com.orvanta.mail.desktop"]).catch(
    () => ({ stdout: "" }),
  );
  return stdout.split("\n").filter(Boolean).length;
}

/** Rests the real pointer on a button long enough for any tooltip to come, presses it, and rests on it again. */
async function restPressRest(selector: string): Promise<void> {
  const box = await window.run<{ x: number; y: number }>(
    "const b = document.querySelector(arguments[0]).getBoundingClientRect(); return { x: b.left + b.width / 2, y: b.top + b.height / 2 };",
    selector,
  );
  await pointAt(box.x, box.y);
  await settle(1200);
  await run("xdotool", ["click", "1"]);
  // A hand on the mouse never keeps it quite still.
  await pointAt(box.x + 2, box.y + 1);
  await settle(1200);
}

/** Tooltips of ours shown over `popover`, and whether the engine shows a tooltip window of its own. */
const tooltipsOver = async (popover: string) => ({
  ours: await window.run<string[]>(
    `const menu = document.querySelector(arguments[0]).getBoundingClientRect();
     return [...document.querySelectorAll('[role=tooltip]')].filter((tip) => {
       const b = tip.getBoundingClientRect(), style = getComputedStyle(tip);
       return style.visibility !== 'hidden' && Number(style.opacity) > 0 && b.right > menu.left && b.left < menu.right && b.bottom > menu.top && b.top < menu.bottom;
     }).map((tip) => tip.textContent);`,
    popover,
  ),
  engineWindows: (await programWindowsShown()) - 1,
});

describe("tooltips and the menus their buttons open", () => {
  const menus = [
    { name: "the reader's Move", button: ".reading-toolbar button[aria-label='Move']", popover: ".popover--move" },
    { name: "the reader's More", button: ".reading-toolbar button[aria-label='More']", popover: ".popover--more" },
    { name: "the reader's labels", button: "button[aria-label='Add label']", popover: ".popover--labels" },
    { name: "the sender details", button: ".reading-sender__toggle", popover: ".popover--details" },
    {
      name: "the bulk bar's Move to folder",
      button: ".bulk-bar button[aria-label='Move to folder']",
      popover: ".popover--bulk",
      bulk: true,
    },
    {
      name: "the bulk bar's More",
      button: ".bulk-bar button[aria-label='More']",
      popover: ".popover--bulk",
      bulk: true,
    },
  ];
  for (const theme of ["light", "dark"] as const) {
    for (const menu of menus) {
      it(`no tooltip lies over ${menu.name} menu (${theme})`, async () => {
        await goTo("/inbox");
        await window.resize(1280, 800);
        await window.useTheme(theme);
        if (menu.bulk) {
          await window.click(".email-row__check");
          await window.waitFor("return document.querySelector('.bulk-bar') !== null");
        } else {
          await window.click(".email-row");
          await window.waitFor("return document.querySelector('.reading-toolbar') !== null");
        }
        await restPressRest(menu.button);
        await window.waitFor(`return document.querySelector(${JSON.stringify(menu.popover)}) !== null`);
        await window.screenshot(`tooltip-menu-${menu.popover.slice(1)}-${theme}`);
        assert.deepEqual(await tooltipsOver(menu.popover), { ours: [], engineWindows: 0 });
        // The engine shows a title as its own tooltip window, over whatever the page draws.
        const titled = await window.run<string[]>(
          "return [...document.querySelectorAll('.app-shell button[title], .app-shell a[title]')].map((el) => el.getAttribute('title'))",
        );
        assert.deepEqual(titled, [], "buttons carrying the engine's tooltip");
        await pointAt(700, 780);
      });
    }
  }
});

/** A fingerprint of what the window shows in a box of the page. */
async function pictureOf(box: { x: number; y: number; width: number; height: number }): Promise<string> {
  const png = await window.program.session.screenshot();
  const crop = `${Math.round(box.width)}x${Math.round(box.height)}+${Math.round(box.x)}+${Math.round(box.y)}`;
  return execFileSync("convert", ["png:-", "-crop", crop, "+repage", "-format", "%#", "info:"], {
    input: png,
  }).toString();
}

describe("the account rail's tooltips", () => {
  for (const label of ["Help", "Settings"]) {
    it(`${label}: gone once pressed, off the sidebar's entries beside it`, async () => {
      await goTo("/inbox");
      await window.resize(1280, 800);
      const button = `.account-rail button[aria-label='${label}']`;
      const box = await window.run<{ x: number; y: number; right: number }>(
        "const b = document.querySelector(arguments[0]).getBoundingClientRect(); return { x: b.left + b.width / 2, y: b.top + b.height / 2, right: b.right };",
        button,
      );
      // Where the tooltip stands: over the sidebar's footer, beside the button.
      const beside = { x: box.right + 12, y: box.y - 6, width: 60, height: 12 };
      await pointAt(700, 400);
      await settle(300);
      const unhovered = await pictureOf(beside);
      await pointAt(box.x, box.y);
      // Under load the hover and the drawing that follows come late: wait for the tooltip, then
      // for its pixels.
      await window.waitFor(
        `return [...document.querySelectorAll('.rail-tip.is-shown')].some((tip) => tip.textContent === ${JSON.stringify(label)})`,
      );
      let hovered = await pictureOf(beside);
      for (let tries = 0; tries < 20 && hovered === unhovered; tries++) {
        await settle(150);
        hovered = await pictureOf(beside);
      }
      assert.notEqual(hovered, unhovered, "no tooltip shows on hover");
      await run("xdotool", ["click", "1"]);
      await settle(800);
      await window.screenshot(`rail-tooltip-pressed-${label.toLowerCase()}`);
      const pressed = await pictureOf(beside);
      // The same view with the pointer elsewhere: what the footer looks like with no tooltip on it.
      await pointAt(700, 400);
      await settle(600);
      const clear = await pictureOf(beside);
      assert.equal(pressed, clear, "a tooltip stays over the sidebar's footer");
    });
  }
});

describe("a tooltip whose button goes away", () => {
  it("leaves nothing behind once the composer has sent and closed", async () => {
    await goTo("/inbox");
    await window.resize(1280, 800);
    await window.useTheme("light");
    await window.click(".btn-compose");
    await window.waitFor("return document.querySelector('.compose-send') !== null");
    await window.type(".recipient__input", "lena@orvanta-demo.test");
    await window.type(".compose-subject__input", "Tooltip check");
    // The engine would show these titles as a tooltip window of its own, which outlives the button.
    const titled = await window.run<string[]>(
      "return [...document.querySelectorAll('.compose-send[title], .compose-actions .popover-anchor > button[title]')].map((el) => el.getAttribute('title'))",
    );
    assert.deepEqual(titled, [], "buttons carrying the engine's tooltip");
    const box = await window.run<{ x: number; y: number }>(
      "const b = document.querySelector('.compose-send').getBoundingClientRect(); return { x: b.left + b.width / 2, y: b.top + b.height / 2 };",
    );
    // A slow answer keeps the button a while under a pointer that never stays quite still.
    await service.fault({ path: "/api/mobile/mail/send", method: "POST", delayMs: 2500, times: 1 });
    await restPressRest(".compose-send");
    for (
      let step = 0;
      step < 20 && (await window.run<boolean>("return document.querySelector('.compose-send') !== null"));
      step++
    ) {
      await pointAt(box.x + (step % 2), box.y);
      await settle(400);
    }
    await window.waitFor("return document.querySelector('.compose-send') === null");
    for (let step = 0; step < 3; step++) {
      await pointAt(box.x - step, box.y);
      await settle(500);
    }
    await window.screenshot("tooltip-after-send");
    assert.deepEqual(
      { ours: await shownTooltips(), engineWindows: (await programWindowsShown()) - 1 },
      { ours: [], engineWindows: 0 },
    );
  });
});
