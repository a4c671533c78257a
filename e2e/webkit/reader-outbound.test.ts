// What a shown message may reach on the network, in the real window: pictures, and nothing else.
// Listeners on the loopback count accepted connections, not requests, since a refused TLS hello
// or a bare preconnect never becomes a request: one takes plain http, one is named as an https
// host (a TLS hello is enough to count), one serves as the https host of the message's pictures.
// Also: a message whose frame loads slowly loads once, and one taller than the engine can lay
// out leaves the pane usable. Leaves screenshots in e2e/artifacts/webkit.
import assert from "node:assert/strict";
import { createServer, type Server } from "node:net";
import { resolve } from "node:path";
import { after, before, describe, it } from "node:test";
import type { MailService } from "../shared/mail-service.ts";
import { anna } from "../shared/sign-in-scenarios.ts";
import { settle, type ProgramWindow } from "./program-window.ts";
import { frameSelector, inFrame, openMessage } from "./message-frame.ts";
import { startSignedIn } from "./signed-in-window.ts";

const artifacts = resolve("e2e/artifacts/webkit");

/** A loopback port that counts the connections it accepts, and answers plain http with a 404. */
interface CountingListener {
  server: Server;
  port: number;
  connections: number;
}

async function countingListener(): Promise<CountingListener> {
  const listener: CountingListener = { server: createServer(), port: 0, connections: 0 };
  listener.server.on("connection", (socket) => {
    listener.connections += 1;
    socket.on("error", () => undefined);
    socket.once("data", (chunk) => {
      if (/^[A-Z]+ /.test(chunk.toString("latin1", 0, 8)))
        socket.end("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
      else socket.destroy();
    });
  });
  await new Promise<void>((ready) => listener.server.listen(0, "127.0.0.1", ready));
  listener.port = (listener.server.address() as { port: number }).port;
  return listener;
}

let plain: CountingListener;
let secure: CountingListener;
let pictures: CountingListener;
let service: MailService;
let window: ProgramWindow;

const subjects = {
  outbound: "Outbound check: every way out",
  newsletter: "Outbound check: a newsletter",
  slow: "Outbound check: a slow message",
  tall: "Outbound check: taller than any frame",
};

/**
 * Every construct of the known leak lists that fetches by itself when a message is shown, each
 * aimed at a host that must never hear from the frame (`https` names the TLS listener, `http`
 * the plain one); pictures go to `picture` (https) and plain-http pictures to `http`.
 */
function everyWayOut(https: string, http: string, picture: string): string {
  return [
    '<p id="outbound-first">The text of a message that tries every way out.</p>',
    // Style sheets, imports and fonts.
    `<link rel="stylesheet" href="${https}/linked.css"><link rel="stylesheet" href="${http}/linked-plain.css">`,
    `<style>@import url("${https}/imported.css"); @import "${http}/imported-plain.css";</style>`,
    `<style>@font-face{font-family:Leak;src:url(${https}/font.woff2) format("woff2")} @font-face{font-family:LeakPlain;src:url(${http}/font.woff)}</style>`,
    '<p style="font-family:Leak">font</p><p style="font-family:LeakPlain">plain font</p>',
    `<svg width="10" height="10"><style>@import url(${https}/svg-imported.css);</style><font-face font-family="SvgLeak"><font-face-src><font-face-uri href="${https}/svg-font.svg#f"/></font-face-src></font-face><text font-family="SvgLeak">a</text></svg>`,
    // Media and tracks.
    `<video src="${https}/video.mp4" poster="${https}/poster.png" autoplay muted preload="auto"></video>`,
    `<video controls preload="auto"><source src="${https}/source.webm" type="video/webm"><track src="${https}/track.vtt" kind="subtitles" default></video>`,
    `<audio src="${https}/audio.mp3" autoplay preload="auto"></audio><audio src="${http}/audio-plain.mp3" preload="auto"></audio>`,
    // Preloads, hints and prefetches.
    `<link rel="preload" href="${https}/preload.css" as="style"><link rel="preload" href="${https}/preload.woff2" as="font" crossorigin>`,
    `<link rel="preconnect" href="${http}"><link rel="preconnect" href="${https}"><link rel="dns-prefetch" href="${http}">`,
    `<link rel="prefetch" href="${https}/prefetch"><link rel="prerender" href="${https}/prerender"><link rel="modulepreload" href="${https}/module.js">`,
    `<link rel="icon" href="${https}/icon.png"><link rel="manifest" href="${https}/manifest.json">`,
    // A base address, under which a relative picture would go to the tracker.
    `<base href="${https}/base/"><img src="relative-picture.png" alt="">`,
    // Plug-ins, frames and navigation.
    `<object data="${https}/object.swf"></object><embed src="${https}/embed.swf"><object data="${http}/object-plain"></object>`,
    `<iframe src="${https}/frame.html"></iframe><iframe src="${http}/frame-plain.html"></iframe>`,
    `<iframe srcdoc="<link rel=stylesheet href=${https}/nested.css><img src=${http}/nested.png>"></iframe>`,
    `<meta http-equiv="refresh" content="1;url=${https}/refresh">`,
    `<script src="${https}/script.js"></script>`,
    // CSS url() that names no picture: SVG filters, clips and markers load whole documents.
    `<div style="filter:url(${https}/filter.svg#f);clip-path:url(${https}/clip.svg#c);width:10px;height:10px">x</div>`,
    `<svg width="10" height="10"><use href="${https}/use.svg#u"/><line x1="0" y1="0" x2="9" y2="9" stroke="black" style="marker-end:url(${https}/marker.svg#m)"/></svg>`,
    `<svg width="10" height="10"><linearGradient id="outside" href="${https}/gradient.svg#g"/><rect width="10" height="10" fill="url(#outside)"/>` +
      `<use href="#outside-shape"><set attributeName="href" to="${https}/animated-use.svg#u" begin="0s"/></use></svg>`,
    // Plain-http pictures, in every form a picture takes: none may load.
    `<img src="${http}/picture.png" alt=""><img srcset="${http}/srcset.png 1x" alt=""><input type="image" src="${http}/input.png" alt="">`,
    `<table background="${http}/table-background.png"><tr><td style="background-image:url(${http}/cell.png)">cell</td></tr></table>`,
    `<svg width="10" height="10"><image href="${http}/svg-image.png" width="10" height="10"/></svg>`,
    `<div style="background:image-set(url(${http}/image-set.png) 1x);cursor:url(${http}/cursor.png),auto">x</div>`,
    // Pictures over https may leave: these go to the picture host.
    `<img id="outbound-picture" src="${picture}/picture.png" alt="picture">`,
    `<table background="${picture}/table-background.png"><tr><td style="background-image:url(${picture}/cell.png)">pictured cell</td></tr></table>`,
    '<p id="outbound-last">The last line of the message.</p>',
  ].join("\n");
}

/** A newsletter as they come: web fonts from a font service, media queries, many pictures. */
function newsletter(serviceOrigin: string, https: string): string {
  const story = (n: number) =>
    `<tr><td class="story" style="padding:12px 24px"><img src="${serviceOrigin}/files/images/story-${n % 8}.png" width="120" height="80" alt="" style="float:left;margin-right:16px;border-radius:6px">` +
    `<h2 style="margin:0 0 6px;font:600 18px 'Brand Sans',Georgia,serif;color:#1d3557">Story ${n} of the week</h2>` +
    `<p style="margin:0;font:15px/1.5 'Brand Sans',Georgia,serif;color:#333">A paragraph of the story, long enough to wrap in a narrow reader and to show the face it is set in.</p></td></tr>`;
  return (
    "<html><head>" +
    `<link rel="stylesheet" href="${https}/fonts.css?family=Brand+Sans">` +
    `<style>@font-face{font-family:'Brand Sans';src:url(${https}/brand-sans.woff2) format('woff2')}` +
    ".shell{width:600px;margin:0 auto;background:#ffffff} @media (max-width:620px){.shell{width:100%!important}.story img{float:none!important;display:block}}</style>" +
    '</head><body style="margin:0;background:#eef2f6">' +
    '<table class="shell" role="presentation" cellpadding="0" cellspacing="0">' +
    `<tr><td><img src="${serviceOrigin}/files/images/banner-1.png" width="600" height="200" alt="" style="display:block;width:100%;height:auto"></td></tr>` +
    Array.from({ length: 14 }, (_, i) => story(i + 1)).join("") +
    '<tr><td id="newsletter-last" style="padding:24px;font:12px Arial;color:#777">You receive this newsletter because you asked for it.</td></tr>' +
    "</table></body></html>"
  );
}

const slowPicture = "/files/images/banner-2.png";
/** The page's fallback delay (frame-messages.ts). */
const frameFallbackDelay = 1200;

/** The frame's pictures once none is still loading (or after ten seconds). */
async function picturesShown(): Promise<{ loaded: number; total: number; last: boolean }> {
  const look = () =>
    inFrame<{ loaded: number; pending: number; total: number; last: boolean }>(
      window,
      `const images = [...document.images];
       return { loaded: images.filter((i) => i.complete && i.naturalWidth > 0).length, pending: images.filter((i) => !i.complete).length,
                total: images.length, last: document.getElementById('newsletter-last') !== null };`,
    );
  let shown = await look();
  for (let tries = 0; shown.pending > 0 && tries < 50; tries += 1) {
    await settle(200);
    shown = await look();
  }
  return { loaded: shown.loaded, total: shown.total, last: shown.last };
}

before(async () => {
  [plain, secure, pictures] = await Promise.all([countingListener(), countingListener(), countingListener()]);
  const https = `https://127.0.0.1:${secure.port}`;
  const http = `http://127.0.0.1:${plain.port}`;
  const picture = `https://127.0.0.1:${pictures.port}`;
  const slowBody = Array.from(
    { length: 80 },
    (_, i) => `<p>Line ${i + 1} of a message whose frame reports late.</p>`,
  ).join("");
  ({ service, window } = await startSignedIn(artifacts, {
    dataPrefix: "orvanta-outbound-",
    prepare: async (mail) => {
      const deliveries = [
        { subject: subjects.outbound, html: everyWayOut(https, http, picture) },
        { subject: subjects.newsletter, html: newsletter(mail.origin, https) },
        {
          subject: subjects.slow,
          html: `<img src="${mail.origin}${slowPicture}" width="120" height="80" alt="">${slowBody}`,
        },
        {
          subject: subjects.tall,
          html: '<p id="tall-first">The first line.</p><div style="height:100000000px;background:linear-gradient(#fff,#9cf)"></div><p id="tall-last">The last line.</p>',
        },
      ];
      for (const delivery of deliveries)
        await mail.deliver({ to: anna.email, from: "outbound-check@example.net", bypassSanitizer: true, ...delivery });
    },
  }));
});

after(async () => {
  await window?.stop();
  await service?.stop();
  for (const listener of [plain, secure, pictures]) await new Promise((done) => listener?.server.close(done));
});

describe("a shown message on the network", () => {
  it("reaches no host but its pictures' through any construct of the leak lists", async () => {
    await openMessage(window, subjects.outbound);
    // Long enough for the refresh, autoplaying media and lazy hints to have tried.
    await settle(4000);
    assert.deepEqual(
      { https: secure.connections, plain: plain.connections },
      { https: 0, plain: 0 },
      "no connection reached the host of styles, fonts, media, frames and hints, over TLS or plain http",
    );
    assert.ok(pictures.connections >= 1, "the message's https picture was asked for");
    const frame = await inFrame<{ first: boolean; last: boolean; bases: number }>(
      window,
      `return { first: document.getElementById('outbound-first') !== null, last: document.getElementById('outbound-last') !== null,
                bases: [...document.querySelectorAll('base')].filter((b) => b.hasAttribute('href')).length };`,
    );
    assert.deepEqual(
      frame,
      { first: true, last: true, bases: 0 },
      "the frame still shows the message, under no base address of its own",
    );
    await window.screenshot("reader-outbound-light");
  });

  it("shows a newsletter with its pictures and layout while its web fonts stay away", async () => {
    const before = secure.connections;
    for (const [theme, width] of [
      ["light", 1280],
      ["dark", 1280],
      ["light", 960],
      ["dark", 960],
    ] as const) {
      await window.resize(width, 900);
      await window.useTheme(theme);
      await openMessage(window, subjects.newsletter);
      const shown = await picturesShown();
      assert.equal(shown.loaded, shown.total, `every picture of the newsletter loaded (${theme}, ${width})`);
      assert.ok(shown.total >= 15 && shown.last);
      await settle(500);
      await window.screenshot(`reader-outbound-newsletter-${theme}-${width}`);
    }
    await window.useTheme("light");
    assert.equal(secure.connections, before, "the web fonts' host was never reached");
  });

  it("caps a message taller than the engine lays out, and the pane stays usable", async () => {
    await openMessage(window, subjects.tall);
    const pane = await window.run<{ frame: number; top: boolean; bottom: boolean }>(
      `const frame = document.querySelector('${frameSelector}');
       const region = frame.closest('.scroll-y');
       region.scrollTop = 0;
       const top = document.querySelector('.reading-subject').getBoundingClientRect().top >= region.getBoundingClientRect().top;
       region.scrollTop = region.scrollHeight;
       const end = frame.getBoundingClientRect().bottom;
       const box = region.getBoundingClientRect();
       return { frame: parseFloat(frame.style.height), top, bottom: end > box.top && end <= box.bottom };`,
    );
    assert.equal(pane.frame, 16_777_216, "the frame stops at the tallest height the pane holds");
    assert.ok(pane.top, "the subject is reachable at the pane's top");
    assert.ok(pane.bottom, "the pane scrolls to the frame's end");
    const body = await inFrame<{ fitted: boolean; scrolls: boolean }>(
      window,
      `document.scrollingElement.scrollTop = 1000;
       return { fitted: document.documentElement.classList.contains('mo-fitted'), scrolls: document.scrollingElement.scrollTop > 0 };`,
    );
    assert.deepEqual(
      body,
      { fitted: false, scrolls: true },
      "what lies past the tallest frame stays reachable inside it",
    );
    await window.screenshot("reader-outbound-tall");
  });

  it("loads a message once when its frame reports later than the page's fallback delay", async () => {
    await window.resize(1280, 900);
    const asked = async () => (await service.requests(slowPicture)).length;
    const before = await asked();
    // The page's fallback delay passes at once, as on a machine too busy to read the frame in time;
    // every load of the message's frame is counted. A frame whose script already runs is handed
    // the message without loading a document; one opened first loads it once.
    await window.run(`
      const realTimeout = window.setTimeout;
      window.setTimeout = (handler, delay, ...rest) => realTimeout(handler, delay === ${frameFallbackDelay} ? 0 : delay, ...rest);
      window.__frameLoads = 0;
      document.addEventListener('load', (event) => { if (event.target.matches?.('${frameSelector}')) window.__frameLoads += 1; }, true);`);
    await openMessage(window, subjects.slow);
    await settle(3000);
    assert.ok(
      await window.run<boolean>("return window.__frameLoads <= 1"),
      "the frame loaded no document again for the message",
    );
    assert.equal((await asked()) - before, 1, "the message's picture was fetched once");
    const sized = await window.run<number>(
      `return parseFloat(document.querySelector('${frameSelector}').style.height)`,
    );
    const content = await inFrame<{ wrap: number; fitted: boolean }>(
      window,
      "return { wrap: Math.ceil(document.getElementById('mo-wrap').getBoundingClientRect().height), fitted: document.documentElement.classList.contains('mo-fitted') };",
    );
    assert.ok(content.fitted, "the frame's body does not scroll");
    assert.equal(sized, content.wrap, "the frame shows the whole message");
  });
});
