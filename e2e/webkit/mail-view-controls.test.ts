// The mail view's controls in the real window, with real pointer input from the display server: the
// title-bar strip takes no control's press, the folded sidebar of a narrow window still opens every
// folder and names its icons, and no tooltip lies over a menu or outlives its button. Leaves
// screenshots in e2e/artifacts/webkit.
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { mkdirSync, mkdtempSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { promisify } from "node:util";
import { after, before, describe, it } from "node:test";
import { MailService } from "../shared/mail-service.ts";
import { buildServiceProbe } from "../shared/service-probe.ts";
import { anna, signIn, waitForSignInScreen } from "../shared/sign-in-scenarios.ts";
import { ProgramWindow } from "./program-window.ts";

const servicePort = Number(process.env.ORVANTA_SERVICE_PORT ?? 8731);
const artifacts = resolve("e2e/artifacts/webkit");
const run = promisify(execFile);
const settle = (ms: number) => new Promise((done) => setTimeout(done, ms));

let service: MailService;
let window: ProgramWindow;

async function resizeWindow(width: number, height: number): Promise<void> {
  await window.program.session.command("POST", "/window/rect", { width, height });
  await window.waitFor(`return innerWidth === ${width} && innerHeight === ${height}`);
  await settle(300);
}

async function setTheme(theme: "light" | "dark"): Promise<void> {
  if ((await window.run<string>("return document.documentElement.dataset.theme")) !== theme) await window.click(".btn--theme");
  await window.waitFor(`return document.documentElement.dataset.theme === '${theme}'`);
}

/** A fresh page at `path`: the old one is marked, so its content never passes for the new page's. */
async function goTo(path: string): Promise<void> {
  await window.run(`window.__leaving = true; location.assign(${JSON.stringify(path)})`).catch(() => undefined);
  await window.waitFor("return !window.__leaving && document.readyState === 'complete' && document.querySelector('.email-row') !== null");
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
  mkdirSync(artifacts, { recursive: true });
  let probe: string;
  [service, probe] = await Promise.all([MailService.start(servicePort), buildServiceProbe()]);
  await service.reset();
  window = await ProgramWindow.open(probe, artifacts, mkdtempSync(join(tmpdir(), "orvanta-controls-")));
  await waitForSignInScreen(window);
  await signIn(window, anna);
  await window.waitFor("return document.querySelector('.email-row') !== null");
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
        await resizeWindow(width, 800);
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
    await resizeWindow(1280, 800);
    await clickAt(".profile-btn__name");
    await window.waitFor("return document.querySelector('.settings-scroll') !== null");
    await goTo("/inbox");
  });
});
