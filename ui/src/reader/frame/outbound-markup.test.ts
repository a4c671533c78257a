import { describe, expect, it } from "vitest";
import { readMessageBody } from "./message-body";

const tracker = "https://tracker.example";

describe("the body the frame gets", () => {
  it.each([
    ["a linked style sheet", `<link rel="stylesheet" href="${tracker}/a.css">`],
    ["a preload", `<link rel="preload" as="font" href="${tracker}/f.woff2">`],
    ["a preconnect", '<link rel="preconnect" href="http://plain.example">'],
    ["a DNS prefetch", '<link rel="dns-prefetch" href="//plain.example">'],
    ["a prefetch", `<link rel="prefetch" href="${tracker}/next">`],
    ["a refresh", `<meta http-equiv="refresh" content="0;url=${tracker}/go">`],
    ["a base address", `<base href="${tracker}/">`],
    [
      "a video with its source and track",
      `<video src="${tracker}/v.mp4" poster="${tracker}/p.png"><source src="${tracker}/v.webm"><track src="${tracker}/t.vtt"></video>`,
    ],
    ["an audio", `<audio src="${tracker}/a.mp3" autoplay></audio>`],
    ["a stray track", `<track src="${tracker}/t.vtt">`],
    ["a nested frame", `<iframe src="${tracker}/frame"></iframe>`],
    ["a nested inline frame", "<iframe srcdoc=\"<img src='https://tracker.example/i'>\"></iframe>"],
    ["a frame set", `<frameset><frame src="${tracker}/f"></frameset>`],
    ["a plug-in object", `<object data="${tracker}/o.swf"></object>`],
    ["an embed", `<embed src="${tracker}/e.swf">`],
    ["an applet", `<applet code="x" codebase="${tracker}/"></applet>`],
    ["a script by address", `<script src="${tracker}/s.js"></script>`],
    ["a copy of the frame script", '<script src="/email-frame.js?copy"></script>'],
    [
      "an svg font",
      `<svg><font-face font-family="x"><font-face-src><font-face-uri href="${tracker}/f.svg"/></font-face-src></font-face></svg>`,
    ],
    // Read without scripts, the link is a style sheet's text; read by the frame, which runs
    // scripts, the noscript ends early and the link is markup.
    [
      "a noscript that turns text into markup",
      `<noscript><style></noscript><link rel="preconnect" href="${tracker}"></style></noscript>`,
    ],
  ])("holds no %s", (_name, markup) => {
    const { content } = readMessageBody(`<p>before</p>${markup}<p>after</p>`);
    expect(content).not.toContain("tracker.example");
    expect(content).not.toContain("plain.example");
    expect(content).not.toContain("email-frame");
    expect(content).toMatch(/^<p>before<\/p>.*<p>after<\/p>$/);
  });

  it.each([
    [
      "a ping on a link",
      `<a href="https://shop.example/" ping="${tracker}/ping">shop</a>`,
      '<a href="https://shop.example/">shop</a>',
    ],
    [
      "an svg use of another file",
      `<svg><use href="${tracker}/s.svg#a"></use><use xlink:href="${tracker}/s.svg#b"></use></svg>`,
      "<svg><use></use><use></use></svg>",
    ],
    [
      "a gradient taken from another file",
      `<svg><linearGradient id="g" href="${tracker}/g.svg#g"></linearGradient></svg>`,
      '<svg><linearGradient id="g"></linearGradient></svg>',
    ],
    [
      "an animation that points a use elsewhere later",
      `<svg><use href="#a"><set attributeName="href" to="${tracker}/s.svg#a"></set></use></svg>`,
      '<svg><use href="#a"></use></svg>',
    ],
  ])("takes away %s", (_name, markup, expected) => {
    expect(readMessageBody(markup).content).toBe(expected);
  });

  it.each([
    ["a picture", `<img src="${tracker}/p.png" srcset="${tracker}/p2.png 2x" alt="p">`],
    ["a picture element", `<picture><source srcset="${tracker}/p.webp"><img src="${tracker}/p.png"></picture>`],
    [
      "a background picture",
      `<table background="${tracker}/bg.png"><tbody><tr><td style="background-image:url(${tracker}/c.png)">x</td></tr></tbody></table>`,
    ],
    [
      "an svg picture, a link and a use inside the message",
      '<svg><image href="https://pictures.example/i.png"></image><a href="https://shop.example/"><use href="#shape"></use></a></svg>',
    ],
    ["an animation of something else", '<svg><rect><animate attributeName="width" to="10"></animate></rect></svg>'],
    ["a style element and a link", '<style>p{color:red}</style><p><a href="https://shop.example/">shop</a></p>'],
  ])("keeps %s", (_name, markup) => {
    expect(readMessageBody(markup).content).toBe(markup);
  });
});
