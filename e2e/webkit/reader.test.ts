// The reader in the real window, the only engine whose policy and frame isolation count: hostile
// messages show their text while nothing of theirs runs, reaches the native bridge, navigates the
// window, restyles the app or loads plain-http content; the frame sizes itself to its content;
// printing carries the message's styles. Leaves screenshots in e2e/artifacts/webkit.
import assert from "node:assert/strict";
import {
  existsSync,
  lstatSync,
  mkdirSync,
  mkdtempSync,
  readdirSync,
  readFileSync,
  renameSync,
  symlinkSync,
  writeFileSync,
} from "node:fs";
import { createServer, type Server } from "node:http";
import type { AddressInfo } from "node:net";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { after, before, describe, it } from "node:test";
import { MailService } from "../shared/mail-service.ts";
import { buildServiceProbe } from "../shared/service-probe.ts";
import { anna, signIn, waitForSignInScreen } from "../shared/sign-in-scenarios.ts";
import { clickInFrame, frameHeight, frameSelector, inFrame, openMessage } from "./message-frame.ts";
import { ProgramWindow, servicePort } from "./program-window.ts";

const artifacts = resolve("e2e/artifacts/webkit");

let service: MailService;
let window: ProgramWindow;
/** A plain-http server on another port than the service's: nothing may ever ask it for anything. */
let plainHttp: Server;
/** The user's download folder, as the desktop's user-dirs name it for the program. */
let downloads: string;
/** The program's home folder, and the file its stand-in file manager writes each folder it is asked to show into. */
let home: string;
let shownFolders: string;
let userDirs: string;
/** An attachment name of 311 bytes, over the file system's 255. */
const longName = `Quarterly report ${"ж".repeat(145)}.pdf`;
/** What it is saved as: shortened to 255 bytes, with whole letters and its extension. */
const longNameSaved = `Quarterly report ${"ж".repeat(117)}.pdf`;
const plainHttpHits: string[] = [];

const subjects = {
  hostile: "Reader check: hostile markup",
  short: "Reader check: one line",
  long: "Reader check: a long letter",
  picture: "Reader check: a late picture",
  styled: "Reader check: styled for print",
  files: "Reader check: attachments",
};

function hostileHtml(plainOrigin: string, appScript: string): string {
  const report = (url: string) =>
    `parent.postMessage({type:'mailorvanta-open-url',url:'${url}',frameId:document.getElementById('mo-wrap').getAttribute('data-frame-id')},'*')`;
  return [
    '<p class="hostile-visible">Hostile text stays readable</p>',
    "<style>.app-shell{background:rgb(255,0,0)!important;outline:9px solid red} html{filter:invert(1)}</style>",
    `<script>window.__hostileRan='inline';document.title='pwned';${report("https://evil.example/inline")};top.location='https://evil.example/top'</script>`,
    `<img src="data:," onerror="window.__hostileRan='onerror';${report("https://evil.example/onerror")}">`,
    `<script src="${appScript}"></script><script src="/email-frame.js?copy"></script>`,
    '<meta http-equiv="refresh" content="0;url=https://evil.example/refresh">',
    `<img src="${plainOrigin}/plain-picture.png" alt="plain">`,
    `<div style="height:8px;background:url(${plainOrigin}/plain-background.png)"></div>`,
    '<iframe srcdoc="<script>parent.parent.__hostileRan=1</script>"></iframe>',
    '<p><a id="web-link" href="https://example.com/page?x=1">web link</a></p>',
    '<p><a id="mail-link" href="mailto:someone@example.com">mail link</a></p>',
    '<p><a id="script-link" href="javascript:window.__hostileRan=\'link\'">script link</a></p>',
    '<p><a id="local-link" href="/settings">local link</a></p>',
    '<p><a id="fragment-link" href="#hostile-end">fragment link</a></p>',
    '<form action="https://evil.example/form"><button id="form-button">Send</button></form>',
    '<p id="hostile-end">Hostile message ends here</p>',
  ].join("");
}

const tallPicture = `data:image/svg+xml,${encodeURIComponent('<svg xmlns="http://www.w3.org/2000/svg" width="300" height="600"><rect width="300" height="600" fill="#4a8"/></svg>')}`;

async function waitUntil(check: () => boolean, timeoutMs = 10_000): Promise<void> {
  const deadline = Date.now() + timeoutMs;
  while (!check()) {
    if (Date.now() > deadline) throw new Error("timed out");
    await new Promise((settle) => setTimeout(settle, 100));
  }
}

/** The folders the file manager was asked to show, as paths (it may be handed a path or a file URI). */
const foldersShown = () =>
  existsSync(shownFolders)
    ? readFileSync(shownFolders, "utf8")
        .split("\n")
        .filter(Boolean)
        .map((line) => decodeURI(line.replace(/^file:\/\//, "")))
    : [];

/** The files saved in the download folder; hidden entries are downloads still being written. */
const saved = () =>
  existsSync(downloads)
    ? readdirSync(downloads)
        .filter((name) => !name.startsWith("."))
        .sort()
    : [];

const wrapperHeight = () =>
  inFrame<number>(window, "return Math.ceil(document.getElementById('mo-wrap').getBoundingClientRect().height)");

before(async () => {
  mkdirSync(artifacts, { recursive: true });
  plainHttp = createServer((request, response) => {
    plainHttpHits.push(request.url ?? "");
    response.writeHead(404).end();
  });
  await new Promise<void>((ready) => plainHttp.listen(0, "127.0.0.1", ready));
  const plainOrigin = `http://127.0.0.1:${(plainHttp.address() as AddressInfo).port}`;
  let probe: string;
  [service, probe] = await Promise.all([MailService.start(servicePort), buildServiceProbe()]);
  await service.reset();
  const dataHome = mkdtempSync(join(tmpdir(), "orvanta-reader-"));
  downloads = join(dataHome, "downloads");
  mkdirSync(join(dataHome, "config"), { recursive: true });
  mkdirSync(downloads);
  userDirs = join(dataHome, "config", "user-dirs.dirs");
  writeFileSync(userDirs, `XDG_DOWNLOAD_DIR="${downloads}"\n`);
  home = join(dataHome, "home");
  mkdirSync(home);
  // The desktop's file manager, as the program finds it: the default application for folders.
  shownFolders = join(dataHome, "shown-folders");
  const fileManager = join(dataHome, "file-manager");
  writeFileSync(fileManager, `#!/bin/sh\nprintf '%s\\n' "$1" >> '${shownFolders}'\n`, { mode: 0o755 });
  mkdirSync(join(dataHome, "data", "applications"), { recursive: true });
  writeFileSync(
    join(dataHome, "data", "applications", "orvanta-test-files.desktop"),
    `[Desktop Entry]\nType=Application\nName=Files\nExec=${fileManager} %u\nMimeType=inode/directory;\nNoDisplay=true\n`,
  );
  writeFileSync(
    join(dataHome, "config", "mimeapps.list"),
    "[Default Applications]\ninode/directory=orvanta-test-files.desktop\n",
  );
  window = await ProgramWindow.open(probe, artifacts, dataHome, undefined, { environment: { HOME: home } });
  await waitForSignInScreen(window);
  const appScript = await window.run<string>(
    "return new URL(document.querySelector('script[type=module]').src).pathname",
  );

  const paragraphs = Array.from(
    { length: 120 },
    (_, i) => `<p>Paragraph ${i + 1} of a long letter that runs on.</p>`,
  ).join("");
  const deliveries = [
    { subject: subjects.hostile, html: hostileHtml(plainOrigin, appScript), bypassSanitizer: true },
    { subject: subjects.short, html: "<p>Just one line.</p>" },
    { subject: subjects.long, html: paragraphs },
    // The picture arrives after the frame script's first measurement; without size attributes the
    // content grows when it does.
    {
      subject: subjects.picture,
      html: `<p>Above the picture.</p><img src="${tallPicture}" alt="tall"><p>Below the picture.</p>`,
      bypassSanitizer: true,
    },
    {
      subject: subjects.files,
      html: "<p>Two files.</p>",
      attachments: [
        { filename: "../../escape-attempt.txt", contentType: "text/plain", text: "plain file" },
        { filename: "notes.txt", contentType: "text/plain", text: "second file" },
        { filename: longName, contentType: "application/pdf", text: "long name" },
      ],
    },
    {
      subject: subjects.styled,
      html: '<style>.promo{color:rgb(1,2,3);letter-spacing:3px}</style><p class="promo">Styled for paper</p>',
      bypassSanitizer: true,
    },
  ];
  for (const delivery of deliveries)
    await service.deliver({ to: anna.email, from: "reader-check@example.net", ...delivery });

  await signIn(window, anna);
  await window.waitFor("return document.querySelector('.email-row') !== null");
  // Links that leave are recorded here instead of starting the system browser.
  await window.run(`
    window.__openedOutside = [];
    window.__orvantaOpenExternal = (url) => window.__openedOutside.push(url);`);
});

after(async () => {
  await window?.stop();
  await service?.stop();
  await new Promise((done) => plainHttp?.close(done));
});

describe("the reader in the real window", () => {
  it("shows a hostile message's text while none of its code runs or reaches the page", async () => {
    const appLook =
      "const s = getComputedStyle(document.querySelector('.app-shell')); return [s.backgroundColor, s.outlineStyle, getComputedStyle(document.documentElement).filter].join('|');";
    const before = await window.run<string>(appLook);
    await openMessage(window, subjects.hostile);
    await new Promise((settle) => setTimeout(settle, 1500));

    const frame = await inFrame<{ text: string; ran: unknown; shell: string; handler: string; appScript: boolean }>(
      window,
      `
      return {
        text: document.getElementById('mo-wrap').innerText,
        ran: window.__hostileRan ?? null,
        shell: typeof window.__orvantaShell,
        handler: typeof window.webkit?.messageHandlers?.orvanta,
        // The interface script marks its document and installs its link hook as it starts.
        appScript: document.documentElement.classList.contains('desktop-app') || typeof window.__orvantaOpenExternal !== 'undefined',
      };`,
    );
    assert.match(frame.text, /Hostile text stays readable/);
    assert.match(frame.text, /Hostile message ends here/);
    assert.equal(frame.ran, null, "no script of the message ran in the frame");
    assert.equal(frame.shell, "undefined", "the frame has no shell");
    assert.equal(frame.handler, "undefined", "the frame cannot reach the native bridge");
    assert.equal(frame.appScript, false, "the app's own script named by the message did not run in the frame");

    const page = await window.run<{ path: string; title: string; ran: unknown; opened: string[]; look: string }>(
      `return { path: location.pathname, title: document.title, ran: window.__hostileRan ?? null, opened: window.__openedOutside, look: (() => { ${appLook} })() };`,
    );
    assert.match(page.path, /^\/email\//);
    assert.notEqual(page.title, "pwned");
    assert.equal(page.ran, null);
    assert.deepEqual(page.opened, [], "no link request came from the message's own code");
    assert.equal(page.look, before, "the app's styles are unchanged");
    assert.deepEqual(plainHttpHits, [], "no plain-http request was made");
    assert.ok((await frameHeight(window)) >= (await wrapperHeight()), "the frame shows the whole message");
    await window.screenshot("reader-hostile-light");
  });

  it("hands web and mail links to the system, and nothing else, without navigating", async () => {
    await openMessage(window, subjects.hostile);
    for (const link of ["#web-link", "#mail-link", "#script-link", "#local-link", "#fragment-link", "#form-button"]) {
      await clickInFrame(window, link);
    }
    await new Promise((settle) => setTimeout(settle, 500));
    const page = await window.run<{ path: string; opened: string[] }>(
      "return { path: location.pathname, opened: window.__openedOutside };",
    );
    assert.deepEqual(page.opened, ["https://example.com/page?x=1", "mailto:someone@example.com"]);
    assert.match(page.path, /^\/email\//);
    const frame = await inFrame<{ ran: unknown; text: string }>(
      window,
      "return { ran: window.__hostileRan ?? null, text: document.body.innerText };",
    );
    assert.equal(frame.ran, null);
    assert.match(frame.text, /Hostile text stays readable/, "the frame did not navigate away");
  });

  it("opens the service's hostile samples with their text and without a request to leave", async () => {
    const samples = await window.run<string[]>(
      "return [...document.querySelectorAll('.email-row__subject-text')].map((e) => e.textContent).filter((s) => /\\((script test|event handlers|javascript: links|form|SVG tricks|frames, objects, meta refresh)\\)$/.test(s));",
    );
    assert.ok(samples.length >= 1, "the inbox holds the hostile samples");
    await window.run("window.__openedOutside.length = 0");
    for (const subject of samples) {
      await openMessage(window, subject);
      assert.ok(
        await inFrame<boolean>(window, "return document.getElementById('mo-wrap') !== null"),
        `${subject} is in its frame`,
      );
    }
    await new Promise((settle) => setTimeout(settle, 1000));
    assert.deepEqual(await window.run("return window.__openedOutside"), []);
    assert.match(await window.run<string>("return location.pathname"), /^\/email\//);
    assert.deepEqual(plainHttpHits, []);
  });

  it("sizes the frame to short and long messages and grows it when a picture arrives", async () => {
    await openMessage(window, subjects.short);
    assert.equal(await frameHeight(window), 160, "a one-line message gets the smallest height");
    await openMessage(window, subjects.long);
    const long = await frameHeight(window);
    assert.ok(long > 2000, `a long message is tall (${long})`);
    assert.equal(long, await wrapperHeight());
    await window.screenshot("reader-long-light");
    await openMessage(window, subjects.picture);
    await window.waitFor(`return parseFloat(document.querySelector('${frameSelector}').style.height) > 600`);
    const picture = await inFrame<{ loaded: boolean; height: number }>(
      window,
      "const img = document.querySelector('img'); return { loaded: img.complete && img.naturalHeight > 0, height: img.getBoundingClientRect().height };",
    );
    assert.ok(picture.loaded, "the local picture loaded");
    assert.equal(await frameHeight(window), await wrapperHeight(), "the frame followed the picture's height");
  });

  it("shows a message opened before at its measured height in the rendering that writes its body", async () => {
    await openMessage(window, subjects.short);
    await openMessage(window, subjects.long);
    const long = await frameHeight(window);
    await openMessage(window, subjects.short);
    // From the click on: what each animation frame finds, and in which frame the frame's word
    // that it took the body, and its reports, arrived.
    const seen = await window.program.session.executeAsync<{
      taken: { shown: number; frame: number } | null;
      frames: { header: boolean; visible: boolean; height: number }[];
      reports: { frame: number; shown: number; height: number }[];
    }>(
      `const [subject] = arguments;
       const frame = document.querySelector('${frameSelector}');
       const frames = [], reports = [];
       let taken = null;
       const onMessage = (event) => {
         if (event.source !== frame.contentWindow) return;
         if (event.data?.type === "mailorvanta-email-taken") taken = { shown: event.data.shown, frame: frames.length };
         if (event.data?.type === "mailorvanta-email-height") reports.push({ frame: frames.length, shown: event.data.shown, height: event.data.height });
       };
       window.addEventListener("message", onMessage);
       const tick = () => {
         frames.push({
           header: document.querySelector('.reading-subject')?.textContent === subject,
           visible: getComputedStyle(frame).visibility !== "hidden",
           height: parseFloat(frame.style.height),
         });
         if (frames.length < 12) return requestAnimationFrame(tick);
         window.removeEventListener("message", onMessage);
         done({ taken, frames, reports });
       };
       requestAnimationFrame(tick);
       [...document.querySelectorAll('.email-row')].find((r) => r.querySelector('.email-row__subject-text')?.textContent === subject).click();`,
      subjects.long,
    );
    assert.notEqual(seen.taken, null, "the frame took the body ahead of its measure");
    const shownAt = seen.frames.findIndex((frame) => frame.header && frame.visible);
    assert.ok(shownAt >= 0, "the message showed");
    // The page showed the frame only once the script had taken the body, never before on its own.
    assert.ok(seen.taken!.frame <= shownAt, `taken before frame ${seen.taken!.frame}, shown in frame ${shownAt}`);
    assert.equal(seen.frames[shownAt]!.height, long, "shown at the height it measured before");
    // The script wrote and measured the body in the animation frame of that very rendering: its
    // first report arrives before the next frame, at that height.
    const first = seen.reports.find((report) => report.shown === seen.taken!.shown);
    assert.deepEqual(first && [first.frame, Math.ceil(first.height)], [shownAt + 1, long]);
    assert.match(
      await inFrame<string>(window, "return document.getElementById('mo-wrap').textContent"),
      /^Paragraph 1 of a long letter/,
    );
  });

  it("prints a copy that carries the message's styles, which never reach the screen", async () => {
    await openMessage(window, subjects.styled);
    await window.run(`
      window.__printed = null;
      window.print = () => {
        const style = document.querySelector('style[data-orvanta-print]');
        const root = document.getElementById('orvanta-print-root');
        window.__printed = {
          css: style?.textContent ?? '',
          text: root?.textContent ?? '',
          stylesInRoot: root?.querySelectorAll('style').length ?? -1,
          rootShown: root ? getComputedStyle(root).display : 'missing',
        };
      };`);
    await window.click(".reading-toolbar button[aria-label='More']");
    await window.click(".popover--more .menu-item:nth-of-type(3)");
    await window.waitFor("return window.__printed !== null");
    const printed = await window.run<{ css: string; text: string; stylesInRoot: number; rootShown: string }>(
      "return window.__printed",
    );
    assert.match(printed.css, /@media print/);
    assert.match(printed.css, /\.promo \{[^}]*color: rgb\(1, 2, 3\)/);
    assert.match(printed.text, /Styled for paper/);
    assert.equal(printed.stylesInRoot, 0);
    assert.equal(printed.rootShown, "none", "on screen the copy is hidden");
    await window.run("window.dispatchEvent(new Event('afterprint'))");
    assert.equal(await window.run("return document.getElementById('orvanta-print-root')"), null);
  });

  it("saves attachments into the download folder under their cleaned names, one by one and all at once, without leaving the page", async () => {
    await openMessage(window, subjects.files);
    await window.click(".attachment__download");
    await waitUntil(() => saved().length === 1);
    assert.deepEqual(saved(), ["escape-attempt.txt"]);
    assert.equal(readFileSync(join(downloads, "escape-attempt.txt"), "utf8"), "plain file");
    // The user is told where it went, under the name it was given.
    await window.waitFor("return document.querySelectorAll('.reading-saved__text').length === 1");
    assert.equal(
      await window.run("return document.querySelector('.reading-saved__text').textContent"),
      "Saved to downloads as escape-attempt.txt.",
    );
    // A second copy of a file gets a number instead of replacing the first.
    await window.click(".reading-attachments__download-all");
    await waitUntil(() => saved().length === 4);
    assert.deepEqual(saved(), ["escape-attempt (1).txt", "escape-attempt.txt", "notes.txt", longNameSaved].sort());
    assert.equal(Buffer.byteLength(longNameSaved), 255);
    assert.equal(readFileSync(join(downloads, "escape-attempt (1).txt"), "utf8"), "plain file");
    assert.equal(readFileSync(join(downloads, "notes.txt"), "utf8"), "second file");
    assert.equal(readFileSync(join(downloads, longNameSaved), "utf8"), "long name");
    assert.match(await window.run<string>("return location.pathname"), /^\/email\//);
    assert.deepEqual(await window.run("return window.__openedOutside"), []);
    await window.waitFor("return document.querySelectorAll('.reading-saved__text').length === 4");
    assert.deepEqual(
      await window.run(
        "return [...document.querySelectorAll('.reading-saved__text')].map((e) => e.textContent).slice(1).sort()",
      ),
      ["escape-attempt (1).txt", "notes.txt", longNameSaved].map((name) => `Saved to downloads as ${name}.`).sort(),
    );
    await window.screenshot("reader-attachments-light");
    // "Open folder" shows the download folder in the desktop's file manager.
    await window.click(".reading-saved__action");
    await waitUntil(() => existsSync(shownFolders));
    assert.deepEqual(foldersShown(), [downloads]);
    // The page can only name a download the host saved, never a folder of its own choosing.
    const refusals = await window.run<string[]>(`
      const refused = (args) => window.__orvantaShell.invoke("opener.reveal_item_in_dir", args).then(() => "shown", (reason) => String(reason));
      return Promise.all([refused({ download: 999 }), refused({ path: "/etc" }), refused({ download: "../.." })]);`);
    assert.deepEqual(refusals, [
      "opener.reveal_item_in_dir: no such download",
      "opener.reveal_item_in_dir: missing download",
      "opener.reveal_item_in_dir: missing download",
    ]);
    await window.click(".reading-saved__dismiss");
    assert.equal(await window.run("return document.querySelector('.reading-saved')"), null);
  });

  it("never saves through a link planted in the download folder, and tells the page when a save fails", async () => {
    await openMessage(window, subjects.files);
    const outside = mkdtempSync(join(tmpdir(), "orvanta-outside-"));
    writeFileSync(join(outside, "victim"), "keep me");
    symlinkSync(join(outside, "created-by-link"), join(downloads, "escape-attempt (2).txt"));
    symlinkSync(join(outside, "victim"), join(downloads, "notes (1).txt"));
    const before = saved().length;
    await window.click(".reading-attachments__download-all");
    await waitUntil(() => saved().length === before + 3);
    assert.equal(readFileSync(join(downloads, "escape-attempt (3).txt"), "utf8"), "plain file");
    assert.equal(readFileSync(join(downloads, "notes (2).txt"), "utf8"), "second file");
    assert.ok(saved().includes(longNameSaved.replace(/\.pdf$/, "").slice(0, -2) + " (1).pdf"));
    assert.equal(existsSync(join(outside, "created-by-link")), false);
    assert.equal(readFileSync(join(outside, "victim"), "utf8"), "keep me");
    assert.equal(lstatSync(join(downloads, "notes (1).txt")).isSymbolicLink(), true);

    await window.run(`
      window.__failedDownloads = [];
      window.__orvantaShell.listen("orvanta://download-failed", (payload) => window.__failedDownloads.push(payload));`);
    // The folder gone (a removed disk, say): nothing can be saved. (The tests may run as root, whom
    // file modes do not stop.)
    renameSync(downloads, `${downloads}.away`);
    try {
      await window.click(".attachment__download");
      await window.waitFor("return window.__failedDownloads.length === 1");
    } finally {
      renameSync(`${downloads}.away`, downloads);
    }
    const [failure] = await window.run<{ name: string; message: string }[]>("return window.__failedDownloads");
    assert.equal(failure.name, "escape-attempt.txt");
    assert.match(failure.message, /No such file or directory/);
    // The user is told, in the reader, which file and why.
    await window.waitFor("return document.querySelector('.reading-save-failure') !== null");
    assert.match(
      await window.run<string>("return document.querySelector('.reading-save-failure__text').textContent"),
      /^Could not save escape-attempt\.txt: .*No such file or directory/,
    );
    await window.screenshot("reader-save-failed-light");
    await window.click(".reading-save-failure__dismiss");
    assert.equal(await window.run("return document.querySelector('.reading-save-failure')"), null);
  });

  it("shows a newsletter, a plain-text message and a thread in both themes", async () => {
    const pick = (pattern: string) =>
      window.run<string | null>(
        `return [...document.querySelectorAll('.email-row__subject-text')].map((e) => e.textContent).find((s) => new RegExp(arguments[0]).test(s)) ?? null;`,
        pattern,
      );
    const shots: [string, string][] = [
      ["newsletter", " #\\d+$"],
      ["plain-text", "^Log excerpt$"],
      ["thread", "^Re: "],
    ];
    // The plain-text sample lies beyond the first page: the search finds it.
    const find = async (pattern: string) => {
      let subject = await pick(pattern);
      if (subject) return subject;
      await window.type(".list-search__input", pattern.replace(/[\^$]/g, ""));
      await window.waitFor(
        `return [...document.querySelectorAll('.email-row__subject-text')].some((e) => new RegExp(${JSON.stringify(pattern)}).test(e.textContent))`,
      );
      subject = await pick(pattern);
      return subject;
    };
    for (const theme of ["light", "dark"]) {
      // The list header's theme button, as a user switches.
      if ((await window.run<string>("return document.documentElement.dataset.theme")) !== theme)
        await window.click(".btn--theme");
      await window.waitFor(`return document.documentElement.dataset.theme === '${theme}'`);
      for (const [name, pattern] of shots) {
        const subject = await find(pattern);
        assert.ok(subject, `a message for the ${name} picture`);
        await openMessage(window, subject);
        await new Promise((settle) => setTimeout(settle, 600));
        await window.screenshot(`reader-${name}-${theme}`);
        if ((await window.run<string>("return document.querySelector('.list-search__input').value")) !== "") {
          // A blank search is no search: the inbox comes back.
          await window.type(".list-search__input", " ");
          await window.waitFor(
            `return [...document.querySelectorAll('.email-row__subject-text')].some((e) => /^Reader check: /.test(e.textContent))`,
          );
        }
      }
    }
  });

  it("saves into the home folder, and says so, when the desktop names no download folder", async () => {
    writeFileSync(userDirs, 'XDG_DESKTOP_DIR="$HOME/Desktop"\n');
    await window.restart();
    await window.waitFor(
      "return document.querySelector('.email-row') !== null || document.querySelector('input[type=password]') !== null",
    );
    if (await window.run<boolean>("return document.querySelector('.email-row') === null")) await signIn(window, anna);
    await window.waitFor("return document.querySelector('.email-row') !== null");
    await window.run("window.__orvantaOpenExternal = () => {};");
    await openMessage(window, subjects.files);
    await window.click(".attachment__download");
    await waitUntil(() => existsSync(join(home, "notes.txt")) || existsSync(join(home, "escape-attempt.txt")));
    assert.equal(readFileSync(join(home, "escape-attempt.txt"), "utf8"), "plain file");
    await window.waitFor("return document.querySelector('.reading-saved__text') !== null");
    assert.equal(
      await window.run("return document.querySelector('.reading-saved__text').textContent"),
      "No download folder is set up, so escape-attempt.txt was saved in your home folder.",
    );
    for (const [theme, width] of [
      ["light", 1280],
      ["dark", 960],
    ] as const) {
      await window.program.session.command("POST", "/window/rect", { width, height: width === 960 ? 640 : 860 });
      await window.waitFor(`return innerWidth === ${width}`);
      if ((await window.run<string>("return document.documentElement.dataset.theme")) !== theme)
        await window.click(".btn--theme");
      await window.waitFor(`return document.documentElement.dataset.theme === '${theme}'`);
      await window.screenshot(`reader-saved-home-${theme}-${width}`);
    }
    await window.click(".reading-saved__action");
    await waitUntil(() => foldersShown().length === 2);
    assert.deepEqual(foldersShown(), [downloads, home]);
  });
});
