// A signed update in the real window: a copy of the development build (1.0.2) is installed in a
// folder of its own; scripts/release packages the next build (1.0.3) with the test key, and the
// local update server serves it at the build's update origin. The prompt offers it after sign-in,
// the advanced page's card installs it, and the program restarts as 1.0.3 with a setting written
// just before the install still there. The release notes come signed but hostile (a control
// character, a right-to-left override, far too long): both the prompt and the card show them plain
// and capped. A download slowed to a trickle shows its progress in the card and is cancelled there,
// leaving no file behind. A copy in a folder it cannot write is offered nothing: no prompt,
// and the card says who must update it. Leaves screenshots of the card and the prompt.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { copyFileSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, readlinkSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { after, before, describe, it } from "node:test";
import { MailService } from "../shared/mail-service.ts";
import { choose, openSettings, press } from "../shared/settings-scenarios.ts";
import { anna, signIn, waitForSignInScreen } from "../shared/sign-in-scenarios.ts";
import { UpdateServer } from "./update-server.ts";
import { ProgramWindow, servicePort } from "./program-window.ts";
import type { Session } from "./webdriver.ts";

// The development build's update origin (see UPDATE_PORT in the Makefile).
const updatePort = Number(process.env.ORVANTA_UPDATE_PORT ?? servicePort + 1000);
const currentBuild = resolve(process.env.ORVANTA_BINARY ?? "build/orvanta-mail");
const nextBuild = resolve(process.env.ORVANTA_NEXT_BINARY ?? "build-next/orvanta-mail");
const artifacts = resolve("e2e/artifacts/webkit");

let folder: string;
let installed: string;
let service: MailService;
let updates: UpdateServer;

// The notes as the release signs them, and as the program may show them: without the bell and the
// override, the tab a space, cut after 1,000 characters.
const notesLine = "Faster start.\u0007\tNew: \u202Eexe.etadpu\u202C is gone.\n";
const releaseNotes = notesLine + "x".repeat(1500);
const shownLine = "Faster start. New: exe.etadpu is gone.\n";
const shownNotes = shownLine + "x".repeat(1000 - shownLine.length) + "…";

const versionOf = (executable: string) => execFileSync(executable, ["--version"], { encoding: "utf8" }).trim();

before(async () => {
  mkdirSync(artifacts, { recursive: true });
  folder = mkdtempSync(join(tmpdir(), "orvanta-update-"));
  mkdirSync(join(folder, "app"));
  installed = join(folder, "app", "orvanta-mail");
  copyFileSync(currentBuild, installed);
  execFileSync("chmod", ["0755", installed]);
  execFileSync(
    "scripts/release",
    [
      "--secret-key",
      "tests/updater/keys/test-update-key.secret",
      "--version",
      "1.0.3",
      "--out",
      join(folder, "srv"),
      "--base-url",
      `http://127.0.0.1:${updatePort}`,
      "--executable",
      nextBuild,
      "--notes",
      releaseNotes,
    ],
    { stdio: "ignore" },
  );
  [service, updates] = await Promise.all([
    MailService.start(servicePort),
    UpdateServer.start(updatePort, join(folder, "srv")),
  ]);
});

after(async () => {
  await Promise.all([service?.stop(), updates?.stop()]);
  rmSync(folder, { recursive: true, force: true });
});

/** The text of the web view's open dialog box, once there is one. */
async function dialogText(session: Session, timeoutMs = 15_000): Promise<string> {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    try {
      return await session.command<string>("GET", "/alert/text");
    } catch (error) {
      if (Date.now() > deadline) throw error;
      await new Promise((done) => setTimeout(done, 200));
    }
  }
}

const childrenOf = (pid: number): number[] =>
  readFileSync(`/proc/${pid}/task/${pid}/children`, "utf8").trim().split(/\s+/).filter(Boolean).map(Number);

/** The program process the driver started: its child running the installed executable. */
function programPid(driverPid: number): number {
  const pid = childrenOf(driverPid).find((child) =>
    readFileSync(`/proc/${child}/cmdline`, "utf8").startsWith(installed),
  );
  assert.ok(pid, "the program is not running under the driver");
  return pid;
}

/**
 * Makes `dir` a folder its user cannot write, as a system-wide install is. Root writes anywhere a
 * mode allows nothing, so under root the folder is made immutable instead. Returns the undoing.
 */
function makeUnwritable(dir: string): () => void {
  if (process.getuid?.() === 0) {
    execFileSync("chattr", ["+i", dir]);
    return () => execFileSync("chattr", ["-i", dir]);
  }
  execFileSync("chmod", ["0555", dir]);
  return () => execFileSync("chmod", ["0755", dir]);
}

/** Whether the web view shows a dialog box now. */
async function dialogOpen(session: Session): Promise<boolean> {
  return session.command("GET", "/alert/text").then(
    () => true,
    () => false,
  );
}

describe("a signed update in the real window", () => {
  it("is not offered to a copy in a folder it cannot write, whose card says who must update it", async () => {
    const system = join(folder, "system");
    mkdirSync(system);
    const copy = join(system, "orvanta-mail");
    copyFileSync(currentBuild, copy);
    execFileSync("chmod", ["0755", copy]);
    const undo = makeUnwritable(system);
    await service.reset();
    const asked = updates.requests.length;
    const window = await ProgramWindow.open("", artifacts, undefined, copy);
    try {
      const page = window.program.session;
      await waitForSignInScreen(window);
      await signIn(window, anna);

      // The prompt's check runs 4 s after the mail view shows; its answer is dropped without a word.
      const deadline = Date.now() + 15_000;
      while (!updates.requests.slice(asked).includes("GET /desktop/latest.json")) {
        assert.ok(Date.now() < deadline, "the prompt's check did not run");
        await new Promise((done) => setTimeout(done, 200));
      }
      await new Promise((done) => setTimeout(done, 2000));
      assert.equal(await dialogOpen(page), false, "a copy that cannot install the update was offered it");

      await openSettings(window, "Advanced");
      await page.waitFor("return document.querySelector('[data-desktop-updates]') !== null");
      await press(window, "Check for updates", "[data-desktop-updates]");
      const whoMustUpdate =
        "Version 1.0.3 is available. This copy is in a folder you cannot change: update it through your system's package manager, or ask your administrator.";
      await page.waitFor(
        `return document.querySelector('[data-desktop-updates] .set-note')?.textContent === ${JSON.stringify(whoMustUpdate)}`,
      );
      assert.equal(
        await page.execute("return document.querySelector('[data-desktop-updates] .set-note').className"),
        "set-note",
      );
      assert.deepEqual(
        await page.execute(
          "return [...document.querySelectorAll('[data-desktop-updates] button')].map((b) => b.textContent)",
        ),
        ["Check for updates"],
      );
      for (const [theme, width] of [
        ["light", 1280],
        ["dark", 1280],
        ["dark", 960],
      ] as const) {
        await page.command("POST", "/window/rect", { width, height: 860 });
        await press(window, theme === "dark" ? "Dark" : "Light", ".theme-choices");
        await page.waitFor(`return document.documentElement.getAttribute("data-theme") === "${theme}"`);
        await page.execute("document.querySelector('[data-desktop-updates]').scrollIntoView({ block: 'nearest' })");
        await window.screenshot(`updates-card-read-only-${theme}-${width}`);
      }
      assert.ok(
        !updates.requests.slice(asked).some((request) => request.includes("orvanta-mail-1.0.3")),
        "downloaded anyway",
      );
      assert.equal(versionOf(copy), "Orvanta Mail 1.0.2");
    } finally {
      await window.stop();
      undo();
    }
  });

  it("is offered, installs, and the program restarts as the new version with its settings", async () => {
    assert.equal(versionOf(installed), "Orvanta Mail 1.0.2");
    await service.reset();
    const window = await ProgramWindow.open("", artifacts, undefined, installed);
    let pid: number;
    try {
      const page = window.program.session;
      await waitForSignInScreen(window);
      await signIn(window, anna);

      // The prompt, 4 s after the mail view shows.
      const question = await dialogText(page);
      assert.equal(
        question,
        `Orvanta Mail 1.0.3 is available.\n\n${shownNotes}\n\nDownload and install now? The app will restart.`,
      );
      // The web view draws its dialog box over the page; WebDriver's screenshot would refuse while it
      // is open, so the display is photographed.
      execFileSync("import", ["-window", "root", "-crop", "1280x860+0+0", join(artifacts, "updates-prompt-light.png")]);
      await page.command("POST", "/alert/dismiss", {});
      assert.ok(updates.requests.includes("GET /desktop/latest.json"));
      assert.ok(
        !updates.requests.some((request) => request.includes("orvanta-mail-1.0.3")),
        "declined, yet downloaded",
      );

      await openSettings(window, "Advanced");
      await page.waitFor("return document.querySelector('[data-desktop-updates]') !== null");
      assert.equal(
        await page.execute("return document.querySelector('.settings-col > [data-desktop-updates]') !== null"),
        true,
      );
      for (const theme of ["light", "dark"] as const) {
        await press(window, theme === "dark" ? "Dark" : "Light", ".theme-choices");
        await page.waitFor(`return document.documentElement.getAttribute("data-theme") === "${theme}"`);
        await page.execute("document.querySelector('[data-desktop-updates]').scrollIntoView({ block: 'nearest' })");
        await window.screenshot(`updates-card-${theme}`);
      }
      await press(window, "Check for updates", "[data-desktop-updates]");
      const available = `Version 1.0.3 is available: ${shownNotes}`;
      await page.waitFor(
        `return document.querySelector('[data-desktop-updates] .set-note')?.textContent === ${JSON.stringify(available)}`,
      );
      await window.screenshot("updates-card-available-dark");

      // A download at a trickle: its progress in the status line, a Cancel beside the busy button.
      updates.trickle({ bytes: 64 * 1024, everyMs: 100 });
      await press(window, "Install 1.0.3", "[data-desktop-updates]");
      await page.waitFor(
        "return /^Downloading the update: [0-9]+%$/.test(document.querySelector('[data-desktop-updates] .set-note')?.textContent ?? '')",
      );
      assert.deepEqual(
        await page.execute(
          "return [...document.querySelectorAll('[data-desktop-updates] button')].map((b) => [b.textContent, b.disabled])",
        ),
        [
          ["Cancel", false],
          ["Installing…", true],
        ],
      );
      const pending = () => readdirSync(join(folder, "app")).filter((name) => name.startsWith(".orvanta-mail.update-"));
      assert.equal(pending().length, 1, "the download is not written beside the executable");
      for (const width of [1280, 960]) {
        await page.command("POST", "/window/rect", { width, height: 860 });
        await page.execute("document.querySelector('[data-desktop-updates]').scrollIntoView({ block: 'nearest' })");
        await window.screenshot(`updates-card-downloading-dark-${width}`);
      }
      await press(window, "Cancel", "[data-desktop-updates]");
      await page.waitFor(
        "return document.querySelector('[data-desktop-updates] .set-note')?.textContent === 'The download of the update was cancelled.'",
      );
      assert.deepEqual(pending(), [], "the cancelled download left its file");
      assert.equal(versionOf(installed), "Orvanta Mail 1.0.2");
      await press(window, "Light", ".theme-choices");
      await window.screenshot("updates-card-cancelled-light-960");
      await page.command("POST", "/window/rect", { width: 1280, height: 860 });
      updates.trickle(null);

      // A setting written just before the install, then the install.
      await choose(window, "#mail-check-interval", "10");
      pid = programPid(window.program.driverPid!);
      await press(window, "Install 1.0.3", "[data-desktop-updates]");

      // The same process replaces itself with the new executable, with the same arguments.
      const deadline = Date.now() + 60_000;
      while (versionOf(installed) !== "Orvanta Mail 1.0.3" || readlinkSync(`/proc/${pid}/exe`) !== installed) {
        assert.ok(Date.now() < deadline, "the program did not restart as the new version");
        await new Promise((done) => setTimeout(done, 200));
      }
      assert.equal(readFileSync(`/proc/${pid}/cmdline`, "utf8"), `${installed}\0--automation\0`);
      assert.deepEqual(readFileSync(installed), readFileSync(nextBuild));
      // Give the restarted program its start before it is ended for the next look.
      await new Promise((done) => setTimeout(done, 3000));
    } finally {
      await window.stop();
    }

    // The restarted program, driven again: its About dialog and the setting.
    const again = await ProgramWindow.open("", artifacts, window.program.dataHome, installed);
    try {
      const page = again.program.session;
      await page.waitFor("return document.querySelector('.desktop-root--mail') !== null", 20_000);
      // Asked again until it shows: the root listens for it only once its effects have run.
      await page.waitFor(
        "window.dispatchEvent(new Event('orvanta:open-about')); return document.querySelector('.about-dialog__version') !== null",
        20_000,
      );
      assert.equal(
        await page.execute("return document.querySelector('.about-dialog__version').textContent"),
        "Version 1.0.3",
      );
      await again.screenshot("updates-about-after-update");
      await page.execute("document.querySelector('.about-dialog__close').click()");
      assert.equal(await page.execute("return localStorage.getItem('orvanta.mail.checkIntervalMinutes')"), "10");

      // The tightest case: a value written in the same moment as the restart is asked for.
      const pid = programPid(again.program.driverPid!);
      const helpers = childrenOf(pid);
      assert.ok(helpers.length > 0, "no WebKit processes under the program");
      // The driver may lose the page before its answer gets out: the process replaces itself.
      await page
        .execute(
          `
          localStorage.setItem("orvanta.e2e.lastWord", "kept");
          window.__orvantaShell.invoke("process.restart");`,
        )
        .catch(() => undefined);
      // Restarted: WebKit's processes of the old image are gone and new ones run.
      const deadline = Date.now() + 60_000;
      for (;;) {
        const now = childrenOf(pid);
        if (now.length > 0 && !now.some((child) => helpers.includes(child))) break;
        assert.ok(Date.now() < deadline, "the program did not restart");
        await new Promise((done) => setTimeout(done, 200));
      }
      await new Promise((done) => setTimeout(done, 3000));
    } finally {
      await again.stop();
    }

    const last = await ProgramWindow.open("", artifacts, window.program.dataHome, installed);
    try {
      const page = last.program.session;
      await page.waitFor("return document.querySelector('.desktop-root--mail') !== null", 20_000);
      assert.equal(await page.execute("return localStorage.getItem('orvanta.e2e.lastWord')"), "kept");
    } finally {
      await last.stop();
    }
  });
});
