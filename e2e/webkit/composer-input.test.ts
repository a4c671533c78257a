// The composer as a user meets it in the real window, with real clicks and keys from the display
// server: the recipient suggestions never stand between the user and the next field, the arrow
// keys and Enter pick one, Escape closes them; a reply is written above its quote; Cc and Bcc take
// the focus when shown; a quoted newsletter reads in the dark theme; a draft saved with files says
// they stayed behind. Leaves screenshots in e2e/artifacts/webkit.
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

let service: MailService;
let window: ProgramWindow;

/** A real click at the middle of the element (or `at`, a point of its box as fractions). */
async function clickOn(selector: string, at: [number, number] = [0.5, 0.5]): Promise<void> {
  const point = await window.run<{ x: number; y: number } | null>(
    `const element = document.querySelector(arguments[0]);
     if (!element) return null;
     const box = element.getBoundingClientRect();
     return { x: box.left + box.width * arguments[1], y: box.top + box.height * arguments[2] };`,
    selector,
    at[0],
    at[1],
  );
  assert.ok(point, `nothing matches ${selector}`);
  const rect = await window.program.session.windowRect();
  await run("xdotool", [
    "mousemove",
    String(Math.round(rect.x + point.x)),
    String(Math.round(rect.y + point.y)),
    "click",
    "1",
  ]);
  await settle(150);
}

/** Real key presses; the display server hands them on before the page has taken them, so `taken` waits for that. */
async function typeKeys(text: string, taken: string): Promise<void> {
  await run("xdotool", ["type", "--delay", "40", text]);
  await window.waitFor(taken);
}
const pressKeys = (...keys: string[]) => run("xdotool", ["key", "--delay", "60", ...keys]);
const valueIs = (selector: string, value: string) =>
  `return document.querySelector(${JSON.stringify(selector)})?.value === ${JSON.stringify(value)}`;
const valueOf = (selector: string) => window.run<string>("return document.querySelector(arguments[0]).value", selector);
const focusedIs = (selector: string) =>
  window.run<boolean>("return document.activeElement === document.querySelector(arguments[0])", selector);
const suggestionsShown = "return document.querySelector('.recipient-option') !== null";
const suggestionsGone = "return document.querySelector('.popover--suggest') === null";
const toField = ".compose-recipients .recipient:first-child .recipient__input";

async function openComposer(): Promise<void> {
  await clickOn(".btn-compose");
  await window.waitFor("return document.activeElement?.classList.contains('compose-subject__input') === true");
}

async function cancelComposer(): Promise<void> {
  await clickOn(".compose-cancel");
  await window.waitFor("return document.querySelector('.compose') === null");
}

async function openRow(subjectPart: string): Promise<void> {
  const found = await window.run<boolean>(
    `const row = [...document.querySelectorAll('.email-row')].find((r) => r.querySelector('.email-row__subject-text')?.textContent.includes(arguments[0]));
     row?.click();
     return Boolean(row);`,
    subjectPart,
  );
  assert.ok(found, `no row "${subjectPart}"`);
  await window.waitFor(
    `return document.querySelector('.reading-subject')?.textContent.includes(${JSON.stringify(subjectPart)}) === true`,
  );
}

async function openFolder(name: string): Promise<void> {
  await window.run(
    `[...document.querySelectorAll('.panel--sidebar button, .panel--sidebar a')].find((b) => b.textContent.trim().startsWith(arguments[0]))?.click();`,
    name,
  );
  await window.waitFor("return document.querySelector('.email-row') !== null");
}

before(async () => {
  ({ service, window } = await startSignedIn(artifacts, { dataPrefix: "orvanta-composer-" }));
  await window.resize(1280, 860);
});

after(async () => {
  await window?.stop();
  await service?.stop();
});

describe("the recipient suggestions in the real window", () => {
  it("leave the next row free: a click on Subject writes the subject, and To keeps what was typed", async () => {
    await openComposer();
    await clickOn(toField);
    await typeKeys("le", valueIs(toField, "le"));
    await window.waitFor(suggestionsShown);
    const rows = await window.run<{ listBottom: number; subjectTop: number; hit: boolean }>(`
      const list = document.querySelector('.popover--suggest').getBoundingClientRect();
      const subject = document.querySelector('.compose-subject__input');
      const box = subject.getBoundingClientRect();
      return { listBottom: list.bottom, subjectTop: box.top,
        hit: document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2) === subject };`);
    assert.ok(
      rows.listBottom <= rows.subjectTop,
      `the list (to ${rows.listBottom}) lies over Subject (from ${rows.subjectTop})`,
    );
    assert.ok(rows.hit, "a click at the middle of Subject reaches Subject");
    await window.screenshot("composer-suggestions-open");

    await clickOn(".compose-subject__input");
    // Waits for the words wherever they landed, so the checks below say where that was.
    await typeKeys(
      "Budget",
      `return [...document.querySelectorAll("input")].some((input) => input.value.endsWith("Budget"))`,
    );
    assert.equal(await valueOf(toField), "le");
    assert.equal(await valueOf(".compose-subject__input"), "Budget");
    await window.waitFor(suggestionsGone);
  });

  it("Down and Enter pick a suggestion, Up goes round to the last, Escape closes the list and picks nothing", async () => {
    await clickOn(toField, [0.9, 0.5]);
    await pressKeys("ctrl+a");
    await typeKeys("le", valueIs(toField, "le"));
    await window.waitFor(suggestionsShown);
    const names = await window.run<string[]>(
      "return [...document.querySelectorAll('.recipient-option__name')].map((n) => n.textContent)",
    );
    await pressKeys("Down");
    assert.equal(
      await window.run(
        "return document.querySelector('.recipient-option.is-active .recipient-option__name')?.textContent",
      ),
      names[0],
    );
    await pressKeys("Up");
    assert.equal(
      await window.run(
        "return document.querySelector('.recipient-option.is-active .recipient-option__name')?.textContent",
      ),
      names.at(-1),
    );
    await pressKeys("Down", "Return");
    await window.waitFor(suggestionsGone);
    assert.equal(await valueOf(toField), "Lena Fischer <lena.fischer@orvanta-demo.test>, ");
    assert.ok(await focusedIs(toField), "the focus stays in To for the next address");

    await typeKeys("jo", `return document.querySelector(${JSON.stringify(toField)}).value.endsWith("jo")`);
    await window.waitFor(suggestionsShown);
    await pressKeys("Down", "Escape");
    await window.waitFor(suggestionsGone);
    assert.equal(await valueOf(toField), "Lena Fischer <lena.fischer@orvanta-demo.test>, jo");
    assert.ok(await window.run("return document.querySelector('.compose') !== null"), "Escape closed only the list");
  });

  it("Cc and Bcc take the focus when shown, and a list under Cc leaves Bcc and Subject to their clicks", async () => {
    await clickOn(".compose-cc-btn");
    assert.ok(await focusedIs("input[placeholder='Carbon copy']"), "Cc has the focus");
    await typeKeys("ma", valueIs("input[placeholder='Carbon copy']", "ma"));
    await window.waitFor(suggestionsShown);
    await clickOn(".compose-cc-btn");
    assert.ok(await focusedIs("input[placeholder='Blind carbon copy']"), "Bcc has the focus");
    assert.equal(await valueOf("input[placeholder='Carbon copy']"), "ma");
    await typeKeys("ma", valueIs("input[placeholder='Blind carbon copy']", "ma"));
    await window.waitFor(suggestionsShown);
    await window.screenshot("composer-suggestions-bcc");
    await clickOn(".compose-subject__input", [0.95, 0.5]);
    await typeKeys(" Q3", `return [...document.querySelectorAll("input")].some((input) => input.value.endsWith("Q3"))`);
    assert.equal(await valueOf(".compose-subject__input"), "Budget Q3");
    assert.equal(await valueOf("input[placeholder='Blind carbon copy']"), "ma");
  });

  for (const theme of ["light", "dark"] as const) {
    for (const [width, height] of [
      [1280, 860],
      [960, 640],
    ] as const) {
      it(`the open list reads and fits at ${width} px (${theme})`, async () => {
        await window.resize(width, height);
        await window.useTheme(theme);
        // Just after a resize the display server may drop the first keys; what is checked here is
        // the open list, so the field is filled again until the keys have landed.
        for (let attempt = 1; ; attempt++) {
          await clickOn(toField, [0.95, 0.5]);
          await window.waitFor(`return document.activeElement === document.querySelector(${JSON.stringify(toField)})`);
          await pressKeys("ctrl+a");
          try {
            await typeKeys("le", valueIs(toField, "le"));
            break;
          } catch (error) {
            if (attempt === 3) throw error;
          }
        }
        await window.waitFor(suggestionsShown);
        const fit = await window.run<{ list: number[]; input: number[]; pane: number[]; clipped: boolean }>(
          `
          const edges = (b) => [b.left, b.top, b.right, b.bottom].map(Math.round);
          const list = document.querySelector('.popover--suggest').getBoundingClientRect();
          const names = [...document.querySelectorAll('.recipient-option__name')];
          return { list: edges(list), input: edges(document.querySelector(arguments[0]).getBoundingClientRect()),
            pane: edges(document.querySelector('.compose').getBoundingClientRect()),
            clipped: names.some((n) => n.getBoundingClientRect().width < 20) };`,
          toField,
        );
        await window.screenshot(`composer-suggestions-${width}-${theme}`);
        const [left, top, right] = fit.list;
        assert.ok(
          top >= fit.input[3] && left >= fit.input[0] - 1 && right <= fit.pane[2],
          `the list lies under its field, inside the composer: ${JSON.stringify(fit)}`,
        );
        assert.equal(fit.clipped, false, "every name has room");
        await pressKeys("Escape");
        await window.waitFor(suggestionsGone);
      });
    }
  }

  it("closes with its composer", async () => {
    await window.useTheme("light");
    await window.resize(1280, 860);
    await cancelComposer();
  });
});

describe("where writing starts", () => {
  for (const button of ["Reply", "Reply all"]) {
    it(`${button}: the first words land above the quote, the subject stays as it was`, async () => {
      await openRow("Design feedback round 2");
      await clickOn(`.reading-toolbar button[aria-label='${button}']`);
      await window.waitFor("return document.querySelector('.compose-editor blockquote.email-quote') !== null");
      const subject = await valueOf(".compose-subject__input");
      await settle(300);
      await typeKeys(
        "Thanks, looks good",
        "return document.querySelector('.compose').textContent.includes('Thanks, looks good') || [...document.querySelectorAll('input')].some((i) => i.value.endsWith('looks good'))",
      );
      const editor = await window.run<{ first: string; quoteAfter: boolean }>(`
        const editor = document.querySelector('.compose-editor');
        const quote = editor.querySelector('.quote-attribution');
        const typed = [...editor.childNodes].find((n) => n.textContent.includes('Thanks, looks good'));
        return { first: editor.firstChild.textContent,
          quoteAfter: Boolean(typed && quote && (typed.compareDocumentPosition(quote) & Node.DOCUMENT_POSITION_FOLLOWING)) };`);
      assert.equal(editor.first, "Thanks, looks good");
      assert.ok(editor.quoteAfter, "the quote follows the new text");
      assert.equal(await valueOf(".compose-subject__input"), subject);
      await cancelComposer();
    });
  }

  it("Forward: the first words land in To", async () => {
    await clickOn(".reading-toolbar button[aria-label='Forward']");
    await window.waitFor("return document.querySelector('.compose-editor .forward-body') !== null");
    await settle(300);
    await typeKeys(
      "jonas@northwind-logistics.example",
      "return document.querySelector('.compose').textContent.includes('.example') || [...document.querySelectorAll('input')].some((i) => i.value.endsWith('.example'))",
    );
    assert.equal(await valueOf(toField), "jonas@northwind-logistics.example");
    await pressKeys("Escape");
    await cancelComposer();
  });
});

describe("a quoted newsletter", () => {
  /** The contrast of every line of text in the quote against what it is painted on. */
  const quoteContrast = () =>
    window.run<{ text: string; ratio: number }[]>(`
      const rgb = (text) => (text.match(/[\\d.]+/g) || []).map(Number);
      const lum = ([r, g, b]) => [r, g, b].map((v) => { v /= 255; return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4; })
        .reduce((sum, v, i) => sum + v * [0.2126, 0.7152, 0.0722][i], 0);
      const ground = (el) => {
        for (let n = el; n; n = n.parentElement) { const c = rgb(getComputedStyle(n).backgroundColor); if (c.length === 3 || c[3] > 0.5) return c; }
        return rgb(getComputedStyle(document.body).backgroundColor);
      };
      const quote = document.querySelector('.compose-editor blockquote.email-quote');
      const walker = document.createTreeWalker(quote, NodeFilter.SHOW_TEXT);
      const lines = [];
      for (let node = walker.nextNode(); node; node = walker.nextNode()) {
        if (!node.textContent.trim()) continue;
        const el = node.parentElement, a = lum(rgb(getComputedStyle(el).color)), b = lum(ground(el));
        lines.push({ text: node.textContent.trim().slice(0, 40), ratio: (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05) });
      }
      return lines;`);

  for (const [width, height] of [
    [1280, 860],
    [960, 640],
  ] as const) {
    it(`reads in a reply at ${width} px: in the dark theme no line of it reads worse than on its sender's own page`, async () => {
      await window.resize(width, height);
      const contrast: Record<string, { text: string; ratio: number }[]> = {};
      for (const theme of ["light", "dark"] as const) {
        await window.useTheme(theme);
        await openFolder("Newsletters");
        await openRow("DevBrief Digest");
        await clickOn(".reading-toolbar button[aria-label='Reply']");
        await window.waitFor("return document.querySelector('.compose-editor blockquote.email-quote table') !== null");
        await settle(500);
        await window.run(
          "document.querySelector('.compose-editor-wrap').scrollTop = document.querySelector('.compose-editor blockquote.email-quote').offsetTop - 40;",
        );
        await window.screenshot(`composer-newsletter-quote-${width}-${theme}`);
        contrast[theme] = await quoteContrast();
        await cancelComposer();
      }
      const [light, dark] = [contrast.light!, contrast.dark!];
      assert.ok(light.length > 5, "the newsletter is quoted");
      assert.deepEqual(
        dark.map(({ text }) => text),
        light.map(({ text }) => text),
      );
      // Its sender's small print may be pale already; the dark theme makes nothing paler than that.
      const worse = dark.filter(({ ratio }, at) => ratio < Math.min(light[at]!.ratio, 4.5) - 0.05);
      assert.deepEqual(worse, [], `lines that read worse in the dark theme: ${JSON.stringify(worse)}`);
      await window.useTheme("light");
      await openFolder("Inbox");
    });
  }
});

describe("a draft saved with files", () => {
  it("says the files stay behind when saved and when opened again from Drafts", async () => {
    await window.useTheme("light");
    await window.resize(1280, 860);
    await openComposer();
    await typeKeys("Figures with the sheet", valueIs(".compose-subject__input", "Figures with the sheet"));
    await window.run(`
      const input = document.querySelector('.compose-attach input[type=file]');
      const files = new DataTransfer();
      files.items.add(new File(['1,2,3'], 'figures.csv', { type: 'text/csv' }));
      input.files = files.files;
      input.dispatchEvent(new Event('change', { bubbles: true }));`);
    await window.waitFor("return document.querySelector('.compose-file__name')?.textContent === 'figures.csv'");
    assert.equal(await window.run("return document.querySelector('[role=status].compose-note')"), null);
    await clickOn(".compose-actions .rt-btn[aria-label='Save draft']");
    await window.waitFor(
      "return document.querySelector('[role=status].compose-note')?.textContent === 'Attachments are not kept in drafts.'",
    );
    await window.screenshot("composer-draft-files-note");
    await cancelComposer();

    await openFolder("Drafts");
    const opened = await window.run<boolean>(
      `const row = [...document.querySelectorAll('.email-row')].find((r) => r.textContent.includes('Figures with the sheet'));
       row?.click();
       return Boolean(row);`,
    );
    assert.ok(opened, "the draft is listed");
    await window.waitFor(
      "return document.querySelector('.compose-subject__input')?.value === 'Figures with the sheet'",
    );
    assert.equal(
      await window.run("return document.querySelector('[role=status].compose-note')?.textContent ?? null"),
      "Attachments are not kept in drafts.",
    );
    await cancelComposer();
  });
});
