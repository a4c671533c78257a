// The reader's layout in the real window, with real wheel input from the display server: messages
// in the shapes real newsletters come in (compiled by the e-mail frameworks from our own
// templates) each get a frame exactly as tall as their document, scroll to their last line, hide
// nothing under a scroll bar and show their own page colour; every scroll region of the window
// scrolls; the three columns leave the reader a readable width. Leaves screenshots in
// e2e/artifacts/webkit.
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { resolve } from "node:path";
import { promisify } from "node:util";
import { after, before, describe, it } from "node:test";
import { MailService } from "../shared/mail-service.ts";
import { anna } from "../shared/sign-in-scenarios.ts";
import { figuresReport, fixedWidth, floatedLayout, tallDigest } from "./newsletters/compile.ts";
import { frameHeight, frameSelector, inFrame, openMessage } from "./message-frame.ts";
import { ProgramWindow, settle } from "./program-window.ts";
import { startSignedIn } from "./signed-in-window.ts";

const artifacts = resolve("e2e/artifacts/webkit");
const run = promisify(execFile);

let service: MailService;
let window: ProgramWindow;

const plainLog = Array.from({ length: 9 }, (_, i) => `12:0${i} gate ${i + 1} closed`).join("\n");

interface Shape {
  name: string;
  subject: string;
  html: string;
  /** An element holding the message's last line. */
  lastLine: string;
  /** The frame body's computed background, when the message gives its page a colour. */
  background?: string;
  windowWidth?: number;
  /** An element of ordinary text and the size it must show at: nothing else in the message shrinks it. */
  fullSize?: [selector: string, px: number];
  /** Whether the message is a layout designed at a fixed width, scaled down to a narrower frame. */
  scaled?: boolean;
  /** How many wide blocks (tables, preformatted text) scroll sideways in themselves. */
  boxed?: number;
}

const logLine = `12:00:01 relay ${"ab12cd34".repeat(40)} accepted`;
const figureRow = (n: number) =>
  `<tr>${Array.from({ length: 16 }, (_, i) => `<td>${(n * 1000 + i * 37).toLocaleString("en")}.00</td>`).join("")}</tr>`;
const tallPage = Array.from(
  { length: 40 },
  (_, i) => `<p>Line ${i + 1} of a page whose body asks for a height of its own.</p>`,
).join("");

const shapes: Shape[] = [
  {
    name: "tall",
    subject: "Layout: a digest three windows tall",
    html: tallDigest(),
    lastLine: ".digest-last-line",
    background: "rgb(232, 238, 243)",
  },
  {
    name: "margins",
    subject: "Layout: margins on the first and last block",
    html: '<h1 style="margin:36px 0 12px">First block with a wide margin</h1><p>Between.</p><p id="margin-last" style="margin:20px 0 48px">Last block with a wide margin</p>',
    lastLine: "#margin-last",
  },
  {
    name: "plain",
    subject: "Layout: a plain-text log",
    html: `<div class="plain-text-email" id="plain-log">${plainLog}</div>`,
    lastLine: "#plain-log",
  },
  { name: "floated", subject: "Layout: a floated outer table", html: floatedLayout(), lastLine: ".floated-last-line" },
  {
    name: "fixed",
    subject: "Layout: a fixed 600 px statement",
    html: fixedWidth(),
    lastLine: ".fixed-last-line",
    background: "rgb(246, 241, 231)",
  },
  {
    name: "legacy-body",
    subject: "Layout: colours on the body element",
    html: '<html><body bgcolor="#fdf3d0" text="#3d2b00" link="#8a3b00"><table width="100%"><tr><td><p id="legacy-last">Old-style page colours, and <a href="https://example.com/">a link</a>.</p></td></tr></table></body></html>',
    lastLine: "#legacy-last",
    background: "rgb(253, 243, 208)",
  },
  {
    name: "narrow",
    subject: "Layout: a digest three windows tall",
    html: "",
    lastLine: ".digest-last-line",
    background: "rgb(232, 238, 243)",
    windowWidth: 960,
  },
  {
    name: "fixed-narrow",
    subject: "Layout: a fixed 600 px statement",
    html: "",
    lastLine: ".fixed-last-line",
    background: "rgb(246, 241, 231)",
    windowWidth: 960,
    scaled: true,
  },
  {
    name: "wide-pre",
    subject: "Layout: one wide log line",
    html: `<p id="pre-intro">The relay log from last night:</p><pre>${logLine}\n12:00:02 done</pre><p id="pre-last">Nothing else to report.</p>`,
    lastLine: "#pre-last",
    windowWidth: 960,
    fullSize: ["#pre-intro", 14.6],
  },
  {
    name: "wide-figures",
    subject: "Layout: a wide table of figures",
    html: `<p id="figures-intro">This month's figures by berth:</p><table>${[1, 2, 3, 4].map(figureRow).join("")}</table><p id="figures-last">Totals follow next week.</p>`,
    lastLine: "#figures-last",
    windowWidth: 960,
    fullSize: ["#figures-intro", 14.6],
  },
  {
    name: "figures-newsletter",
    subject: "Layout: a responsive report with wide figures",
    html: figuresReport(),
    lastLine: ".figures-last-line",
    windowWidth: 960,
    fullSize: [".figures-intro div", 15],
    boxed: 2,
  },
  {
    name: "body-height",
    subject: "Layout: a body with a height and its own scrolling",
    html: `<html><body style="overflow:auto;height:240px;max-height:240px"><div>${tallPage}<p id="body-height-last">The last line.</p></div></body></html>`,
    lastLine: "#body-height-last",
    fullSize: ["#body-height-last", 14.6],
  },
];

/** A message with one small file, whose size text is the card's shortest. */
const smallFile = {
  subject: "Layout: a small file attached",
  html: "<p>The gate log is attached.</p>",
  attachments: [{ filename: "gate-log.txt", text: "x".repeat(711) }],
};

const lowContrast = {
  subject: "Layout: low-contrast colours",
  html:
    '<p style="color:#3a3a3a">Grey for a white page</p><p style="color:#555">Mid grey</p>' +
    '<p><font color="#000000">A black font element</font></p><p style="color:#333">Recoloured by the dark theme</p>',
};

/**
 * Opens the row with this subject and waits until late measurements (pictures, the frame script's
 * timers) have settled.
 */
async function openSettled(subject: string): Promise<void> {
  await openMessage(window, subject);
  let previous = -1;
  for (let attempt = 0; attempt < 20; attempt++) {
    await settle(300);
    const height = await frameHeight(window);
    if (height === previous) return;
    previous = height;
  }
}

/**
 * The document's full height measured without the wrapper: the root element is a formatting
 * context of its own and holds every margin and float, once nothing stretches it to the frame.
 */
const documentHeight = () =>
  inFrame<number>(
    window,
    `
    const probe = document.createElement('style');
    probe.textContent = 'html,body{height:auto!important;min-height:0!important}';
    document.head.appendChild(probe);
    const height = document.documentElement.getBoundingClientRect().height;
    probe.remove();
    return height;`,
  );

/**
 * In the frame: frame pixels per pixel the wrapper's content reports. A message scaled down to
 * the frame's width may report its geometry in its own unscaled pixels; the wrapper spans the
 * body's content width, which gives the factor whichever way the engine reports.
 */
const inFramePixels = `const framePixels = () => {
  const wrap = document.getElementById('mo-wrap'), style = getComputedStyle(document.body);
  const width = document.body.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
  return width / wrap.getBoundingClientRect().width;
};`;

/** Where the element's top-left corner lies on the screen (the window's origin plus its place in the page). */
async function screenPoint(x: number, y: number): Promise<[number, number]> {
  const rect = await window.program.session.windowRect();
  return [Math.round(rect.x + x), Math.round(rect.y + y)];
}

/**
 * Real wheel steps down from the display server at a point of the page, until the region stops moving. A region
 * whose end is still loading (the message list's next page, shown by its spinner) is not at its end however long it
 * stands still, so the wheel goes on until that is gone.
 */
async function wheelDown(x: number, y: number, steps: number, region: string, loading?: string): Promise<void> {
  const [sx, sy] = await screenPoint(x, y);
  await run("xdotool", ["mousemove", String(sx), String(sy)]);
  let previous = -1;
  let still = 0;
  for (let round = 0; round < 120 && still < 3; round++) {
    await run("xdotool", ["click", "--repeat", String(steps), "--delay", "15", "5"]);
    await settle(150);
    const { top, more } = await window.run<{ top: number; more: boolean }>(
      `return { top: document.querySelector(arguments[0]).scrollTop, more: !!arguments[1] && document.querySelector(arguments[1]) !== null }`,
      region,
      loading ?? "",
    );
    still = top === previous && !more ? still + 1 : 0;
    previous = top;
  }
}

/** Scrolls a region with the wheel over its middle and tells whether its last content shows in the window. */
async function scrollsToItsEnd(
  region: string,
  last: string,
  loading?: string,
): Promise<{ moved: boolean; lastShown: boolean; detail: string }> {
  const box = await window.run<{ x: number; y: number; top: number }>(
    `const r = document.querySelector(arguments[0]); const b = r.getBoundingClientRect();
     r.scrollTop = 0;
     return { x: b.left + b.width / 2, y: Math.min(b.top + b.height / 2, innerHeight / 2), top: r.scrollTop };`,
    region,
  );
  await wheelDown(box.x, box.y, 5, region, loading);
  return window.run(
    `const r = document.querySelector(arguments[0]); const l = document.querySelector(arguments[1]);
     const rb = r.getBoundingClientRect(); const lb = l.getBoundingClientRect();
     const visibleBottom = Math.min(rb.bottom, innerHeight);
     return { moved: r.scrollTop > 0, lastShown: lb.bottom <= visibleBottom + 1,
       detail: 'scrollTop ' + r.scrollTop + ', region ' + Math.round(rb.top) + '..' + Math.round(rb.bottom) + ', last ends at ' + Math.round(lb.bottom) + ', window ' + innerHeight };`,
    region,
    last,
  );
}

before(async () => {
  const prepare = async (service: MailService) => {
    const delivered = new Set<string>();
    for (const shape of [...shapes, lowContrast]) {
      if (delivered.has(shape.subject)) continue;
      delivered.add(shape.subject);
      await service.deliver({
        to: anna.email,
        from: "layout-check@example.net",
        subject: shape.subject,
        html: shape.html,
        bypassSanitizer: true,
      });
    }
    await service.deliver({ to: anna.email, from: "night-watch.harbour-office@example.net", ...smallFile });
  };
  ({ service, window } = await startSignedIn(artifacts, { dataPrefix: "orvanta-layout-", prepare }));
  await window.run("window.__orvantaOpenExternal = () => {};");
});

after(async () => {
  await window?.stop();
  await service?.stop();
});

describe("the reader's layout in the real window", () => {
  for (const theme of ["light", "dark"] as const) {
    for (const shape of shapes) {
      it(`${shape.name} (${theme}): the frame is the document's height, the pane scrolls to its end, nothing hides under a scroll bar`, async () => {
        await window.resize(shape.windowWidth ?? 1280, shape.windowWidth ? 640 : 860);
        await window.useTheme(theme);
        await openSettled(shape.subject);
        await window.screenshot(`reader-shape-${shape.name}-${theme}`);

        const height = await frameHeight(window);
        const content = await documentHeight();
        const zoom = await inFrame<string>(window, "return document.getElementById('mo-wrap').style.zoom");
        assert.ok(
          Math.abs(height - Math.max(160, Math.ceil(content))) <= 1,
          `frame ${height} px, document ${content} px, scale ${zoom || 1}`,
        );

        const frame = await inFrame<{
          scrollWidth: number;
          clientWidth: number;
          innerWidth: number;
          clientHeight: number;
          innerHeight: number;
          background: string;
        }>(
          window,
          `
          const root = document.documentElement;
          return { scrollWidth: root.scrollWidth, clientWidth: root.clientWidth, innerWidth, clientHeight: root.clientHeight, innerHeight,
            background: getComputedStyle(document.body).backgroundColor };`,
        );
        assert.ok(
          frame.scrollWidth <= frame.clientWidth,
          `nothing runs out sideways (${frame.scrollWidth} > ${frame.clientWidth})`,
        );
        assert.equal(frame.clientHeight, frame.innerHeight, "no scroll bar takes height from the frame");
        if (shape.background) assert.equal(frame.background, shape.background, "the message's own page colour shows");
        const body = await inFrame<{ scrollHeight: number; clientHeight: number }>(
          window,
          "return { scrollHeight: document.body.scrollHeight, clientHeight: document.body.clientHeight }",
        );
        assert.ok(
          body.scrollHeight <= body.clientHeight + 1,
          `the frame's body neither scrolls nor clips (${body.scrollHeight} > ${body.clientHeight})`,
        );
        if (shape.scaled !== undefined) assert.equal(Number(zoom || 1) < 1, shape.scaled, `scaled to ${zoom || 1}`);
        if (shape.boxed !== undefined) {
          const scrolling = await inFrame<number>(
            window,
            "return [...document.querySelectorAll('#mo-wrap *')].filter((e) => e.scrollWidth > e.clientWidth + 1 && getComputedStyle(e).overflowX === 'auto').length",
          );
          assert.equal(scrolling, shape.boxed, "the wide blocks scroll sideways in themselves");
        }
        if (shape.fullSize) {
          const [selector, px] = shape.fullSize;
          const text = await inFrame<{ size: number; right: number; width: number }>(
            window,
            `${inFramePixels}
            const element = document.querySelector(${JSON.stringify(selector)});
            return { size: parseFloat(getComputedStyle(element).fontSize) * framePixels(),
              right: element.getBoundingClientRect().right * framePixels(), width: document.documentElement.clientWidth };`,
          );
          assert.ok(
            Math.abs(text.size - px) < 0.2,
            `its text shows at ${text.size.toFixed(1)} px, not ${px} (scale ${zoom || 1})`,
          );
          assert.ok(
            text.right <= text.width + 1,
            `its lines fit the frame (they end at ${text.right}, the frame is ${text.width} px wide)`,
          );
        }

        // The whole message is reachable with the wheel turned over the message itself.
        const region = ".pane .scroll-y";
        const box = await window.run<{ x: number; y: number }>(
          `const f = document.querySelector('${frameSelector}').getBoundingClientRect(); const r = document.querySelector('${region}').getBoundingClientRect();
           document.querySelector('${region}').scrollTop = 0;
           return { x: f.left + f.width / 2, y: Math.max(f.top, r.top) + Math.min(f.height, r.bottom - Math.max(f.top, r.top)) / 2 };`,
        );
        await wheelDown(box.x, box.y, 5, region);
        const reach = await window.run<{ frameBottom: number; regionBottom: number; atEnd: boolean }>(
          `const r = document.querySelector('${region}'); const f = document.querySelector('${frameSelector}');
           return { frameBottom: f.getBoundingClientRect().bottom, regionBottom: Math.min(r.getBoundingClientRect().bottom, innerHeight),
             atEnd: r.scrollTop + r.clientHeight >= r.scrollHeight - 1 };`,
        );
        assert.ok(reach.atEnd, `the wheel took the pane to its end (${JSON.stringify(reach)})`);
        assert.ok(
          reach.frameBottom <= reach.regionBottom + 1,
          `the frame's bottom shows (${reach.frameBottom} > ${reach.regionBottom})`,
        );
        const lastLine = await inFrame<number>(
          window,
          `${inFramePixels}
          return document.querySelector(${JSON.stringify(shape.lastLine)}).getBoundingClientRect().bottom * framePixels();`,
        );
        const frameTop = await window.run<number>(
          `return document.querySelector('${frameSelector}').getBoundingClientRect().top`,
        );
        assert.ok(frameTop + lastLine <= reach.regionBottom + 1, "the message's last line shows");

        await window.screenshot(`reader-shape-${shape.name}-${theme}-end`);
      });
    }
  }

  for (const theme of ["light", "dark"] as const) {
    for (const [width, height] of [
      [1280, 860],
      [960, 640],
    ]) {
      it(`at ${width} px (${theme}) the reader keeps a readable width and its toolbar one line`, async () => {
        await window.resize(width, height);
        await window.useTheme(theme);
        await openSettled(shapes[0].subject);
        const look = await window.run<{
          reader: number;
          sidebar: number;
          toolbarLines: number;
          senderClear: boolean;
          indexClipped: boolean;
          subjectLines: number;
        }>(`
          const box = (s) => document.querySelector(s).getBoundingClientRect();
          const tops = new Set([...document.querySelectorAll('.reading-toolbar .toolbar-btn')].map((b) => Math.round(b.getBoundingClientRect().top)));
          const index = document.querySelector('.reading-toolbar__index');
          const subject = document.querySelector('.reading-subject');
          return {
            reader: box('.panel--main').width,
            sidebar: box('.panel--sidebar').width,
            toolbarLines: tops.size,
            senderClear: box('.reading-sender__left').right <= box('.reading-sender__actions').left,
            indexClipped: index.scrollWidth > index.clientWidth,
            subjectLines: Math.round(subject.getBoundingClientRect().height / parseFloat(getComputedStyle(subject).lineHeight)),
          };`);
        await window.screenshot(`reader-width-${width}-${theme}`);
        assert.ok(look.reader >= 480, `the reader is ${look.reader} px wide`);
        assert.equal(look.toolbarLines, 1, "the toolbar's buttons stand on one line");
        assert.ok(look.senderClear, "the sender's name stays clear of its buttons");
        assert.equal(look.indexClipped, false, "the position text shows whole");
        assert.ok(look.subjectLines <= 2, `the subject takes ${look.subjectLines} lines`);
        if (width === 1280) assert.ok(look.sidebar >= 250, "a wide window keeps the whole sidebar");
        else assert.ok(look.sidebar < 100, "a narrow window folds the sidebar to its icons first");
      });
    }
  }

  for (const theme of ["light", "dark"] as const) {
    for (const [width, height] of [
      [1280, 860],
      [960, 640],
    ]) {
      it(`at ${width} px (${theme}) the attachment card keeps its size on one line and the sender details stay inside the pane`, async () => {
        await window.resize(width, height);
        await window.useTheme(theme);
        await openSettled(smallFile.subject);
        const card = await window.run<{ size: string; sizeLines: number; sameLine: boolean }>(`
          const size = document.querySelector('.attachment__size'), link = document.querySelector('.attachment__download');
          const lineHeight = parseFloat(getComputedStyle(size).lineHeight) || parseFloat(getComputedStyle(size).fontSize) * 1.5;
          return { size: size.textContent, sizeLines: Math.round(size.getBoundingClientRect().height / lineHeight),
            sameLine: Math.abs(size.getBoundingClientRect().top - link.getBoundingClientRect().top) < 2 };`);
        assert.equal(card.size, "711 B");
        assert.equal(card.sizeLines, 1, `"${card.size}" takes ${card.sizeLines} lines`);
        assert.ok(card.sameLine, "the size and the Download link share their line");

        // Opened with a real click of the pointer, as a user opens it.
        const toggle = await window.run<{ x: number; y: number }>(
          "const b = document.querySelector('.reading-sender__toggle').getBoundingClientRect(); return { x: b.left + b.width / 2, y: b.top + b.height / 2 };",
        );
        const [sx, sy] = await screenPoint(toggle.x, toggle.y);
        await run("xdotool", ["mousemove", String(sx), String(sy), "click", "1"]);
        await window.waitFor("return document.querySelector('.popover--details') !== null");
        await settle(200);
        const fit = await window.run<{
          left: number;
          right: number;
          paneLeft: number;
          paneRight: number;
          cornersShown: boolean;
        }>(`
          const popover = document.querySelector('.popover--details'), pane = document.querySelector('.pane .scroll-y');
          const b = popover.getBoundingClientRect(), p = pane.getBoundingClientRect();
          const shown = (x, y) => popover.contains(document.elementFromPoint(x, y));
          return { left: b.left, right: b.right, paneLeft: p.left, paneRight: p.left + pane.clientWidth,
            cornersShown: shown(b.left + 4, b.top + 12) && shown(b.right - 4, b.top + 12) };`);
        await window.screenshot(`reader-sender-details-${width}-${theme}`);
        await run("xdotool", ["key", "Escape"]);
        await window.waitFor("return document.querySelector('.popover--details') === null");
        assert.ok(
          fit.right <= fit.paneRight && fit.left >= fit.paneLeft,
          `the popover spans ${fit.left}..${fit.right}, the pane ${fit.paneLeft}..${fit.paneRight}`,
        );
        assert.ok(fit.cornersShown, "nothing covers or clips the popover's top corners");
      });
    }
  }

  it("dark theme: every line of a simple message reads against its background", async () => {
    await window.resize(1280, 860);
    await window.useTheme("dark");
    await openSettled(lowContrast.subject);
    const ratios = await inFrame<{ text: string; ratio: number }[]>(
      window,
      `
      const rgb = (text) => (text.match(/[\\d.]+/g) || []).map(Number);
      const lum = ([r, g, b]) => [r, g, b].map((v) => { v /= 255; return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4; })
        .reduce((sum, v, i) => sum + v * [0.2126, 0.7152, 0.0722][i], 0);
      const ground = (el) => { for (let n = el; n; n = n.parentElement) { const c = rgb(getComputedStyle(n).backgroundColor); if (c.length === 3 || c[3] > 0.5) return c; } return rgb(getComputedStyle(document.body).backgroundColor); };
      return [...document.querySelectorAll('#mo-wrap p, #mo-wrap font, #mo-wrap span')].filter((el) => el.children.length === 0).map((el) => {
        const a = lum(rgb(getComputedStyle(el).color)), b = lum(ground(el));
        return { text: el.textContent, ratio: (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05) };
      });`,
    );
    for (const { text, ratio } of ratios) assert.ok(ratio >= 4.5, `"${text}" reads at ${ratio.toFixed(2)}:1`);
    await window.screenshot("reader-low-contrast-dark");
    await window.useTheme("light");
  });

  it("every scroll region of the window scrolls to its end under the wheel", async () => {
    await window.resize(960, 640);
    await window.useTheme("light");
    await openSettled(shapes[0].subject);
    const list = await scrollsToItsEnd(".email-list", ".email-list > :last-child", ".email-list__more");
    assert.ok(list.moved && list.lastShown, `the message list: ${list.detail}`);

    await window.click(".reading-toolbar button[aria-label='Reply']");
    await window.waitFor("return document.querySelector('.compose-editor-wrap') !== null");
    await settle(500);
    const composer = await scrollsToItsEnd(".compose-editor-wrap", ".compose-editor");
    assert.ok(composer.moved && composer.lastShown, `the composer's body: ${composer.detail}`);
    await window.screenshot("reader-composer-scrolled");
    await window.click(".compose-cancel");

    await window.click(".panel--sidebar button[aria-label='Profile'], .account-rail button[aria-label='Settings']");
    await window.waitFor("return document.querySelector('.settings-scroll') !== null");
    await settle(500);
    const settings = await scrollsToItsEnd(".settings-scroll", ".settings-col > :last-child");
    assert.ok(settings.moved && settings.lastShown, `the settings page: ${settings.detail}`);
    await window.screenshot("reader-settings-scrolled");
  });
});
