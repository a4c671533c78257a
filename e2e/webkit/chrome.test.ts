// The window chrome the page draws, in the real program: the stored theme from the first frame,
// the window buttons and the drag region. Also leaves screenshots in e2e/artifacts/webkit.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdirSync, writeFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { after, before, describe, it } from "node:test";
import { programProcesses, waitUntilEnded } from "./process-tree.ts";
import { Program, type Session } from "./webdriver.ts";

const binary = resolve(process.env.ORVANTA_BINARY ?? "build/orvanta-mail");
const artifacts = resolve("e2e/artifacts/webkit");

/** The colour of one pixel of a PNG, as ImageMagick names it ("srgb(243,244,246)"). */
function pixel(png: Buffer, x: number, y: number): [number, number, number] {
  const text = execFileSync("convert", ["png:-", "-format", `%[pixel:p{${x},${y}}]`, "info:"], {
    input: png,
  }).toString();
  const [r, g, b] = (/\((\d+),(\d+),(\d+)/.exec(text) ?? []).slice(1).map(Number);
  return [r, g, b];
}
const brightness = ([r, g, b]: [number, number, number]) => (r + g + b) / 3;

async function saveScreenshot(page: Session, name: string): Promise<Buffer> {
  mkdirSync(artifacts, { recursive: true });
  const png = await page.screenshot();
  writeFileSync(join(artifacts, `${name}.png`), png);
  return png;
}

describe("the window chrome", () => {
  let program: Program;
  let page: Session;

  before(async () => {
    program = await Program.start(binary);
    page = program.session;
    await page.waitFor("return document.querySelector('.desktop-chrome__controls') !== null");
  });
  after(() => program.stop());

  it("draws the window buttons and looks right in the light theme", async () => {
    const labels = await page.execute(
      "return [...document.querySelectorAll('.desktop-chrome__btn')].map((b) => b.getAttribute('aria-label'))",
    );
    assert.deepEqual(labels, ["Minimize", "Maximize", "Close"]);
    await page.execute("window.dispatchEvent(new Event('orvanta:open-about'))");
    await new Promise((done) => setTimeout(done, 400));
    await saveScreenshot(page, "about-light");
    await page.execute("document.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape', bubbles: true }))");
  });

  it("maximizes and restores from the Maximize button", async () => {
    await page.click(".desktop-chrome__btn[aria-label='Maximize']");
    await page.waitFor("return window.outerWidth > 1280");
    await page.click(".desktop-chrome__btn[aria-label='Maximize']");
    await page.waitFor("return window.outerWidth === 1280");
  });

  it("minimizes from the Minimize button and comes back when unminimized", async () => {
    // A pointer click would wait for its release on a window that is gone by then.
    await page.execute("document.querySelector(\".desktop-chrome__btn[aria-label='Minimize']\").click()");
    await page.waitFor("return document.visibilityState === 'hidden'");
    assert.equal((await page.invoke("window.unminimize")).ok, true);
    await page.waitFor("return document.visibilityState === 'visible'");
  });

  it("moves the window by its drag region", async () => {
    const before = await page.windowRect();
    // A real pointer: the drag is the window system's, not the page's.
    const [x, y] = [before.x + 200, before.y + 15];
    execFileSync("xdotool", ["mousemove", String(x), String(y), "mousedown", "1"]);
    for (let step = 1; step <= 10; step++) {
      execFileSync("xdotool", ["mousemove", String(x + step * 15), String(y + step * 10)]);
      await new Promise((done) => setTimeout(done, 20));
    }
    execFileSync("xdotool", ["mouseup", "1"]);
    // The window system moves the window when it gets to it: on a busy machine later than the release.
    let after = await page.windowRect();
    for (let tries = 0; tries < 30 && (after.x - before.x !== 150 || after.y - before.y !== 100); tries++) {
      await new Promise((done) => setTimeout(done, 100));
      after = await page.windowRect();
    }
    assert.deepEqual([after.x - before.x, after.y - before.y], [150, 100]);
  });

  it("paints the stored dark theme from the first frame", async () => {
    await page.execute("localStorage.setItem('orvanta-theme', 'dark')");
    await program.stop();
    program = await Program.start(binary, { dataHome: program.dataHome });
    page = program.session;
    assert.equal(await page.execute("return document.documentElement.getAttribute('data-theme')"), "dark");
    // The theme store sets the same attribute once the module script runs, so the boot script is
    // tried alone: the entry page's own boot script (its hash is in the policy the frame inherits)
    // in a document without the module script.
    const bootOnly = await page.executeAsync(`
      const boot = [...document.querySelectorAll("script:not([src])")].map((script) => script.textContent);
      if (boot.length !== 1) return done({ error: "inline scripts: " + boot.length });
      const frame = document.createElement("iframe");
      frame.addEventListener("load", () => {
        const root = frame.contentDocument.documentElement;
        done({ theme: root.getAttribute("data-theme"), scripts: frame.contentDocument.scripts.length });
        frame.remove();
      });
      frame.srcdoc = "<!doctype html><html><head><script>" + boot[0] + "</" + "script></head><body></body></html>";
      document.body.appendChild(frame);`);
    assert.deepEqual(bootOnly, { theme: "dark", scripts: 1 });
    await page.waitFor("return document.querySelector('.desktop-chrome__controls') !== null");
    const png = await saveScreenshot(page, "chrome-dark");
    assert.ok(brightness(pixel(png, 200, 700)) < 60, "the window is dark (the form column of the sign-in layout)");
    await page.execute("window.dispatchEvent(new Event('orvanta:open-about'))");
    await new Promise((done) => setTimeout(done, 400));
    await saveScreenshot(page, "about-dark");
  });

  it("closes the program from the Close button", async () => {
    const processes = programProcesses(program.driverPid, binary);
    assert.ok(processes.length > 1, "the program runs under the driver, with its web processes");
    await page.click(".desktop-chrome__btn--close").catch(() => undefined);
    await waitUntilEnded(processes);
  });
});
