// The frame script as the frame runs it: loaded into a document with the wrapper, talking to the
// page through postMessage only.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { fittedClass } from "./frame-document";
import { largestHeight } from "./frame-messages";

const script = readFileSync(join(import.meta.dirname, "../../../public/email-frame.js"), "utf8");

let posted: { message: Record<string, unknown>; target: string }[] = [];

function runFrame(body: string, wrapHeight = 300) {
  document.body.innerHTML = body;
  const wrap = document.getElementById("mo-wrap");
  if (wrap) {
    Object.defineProperty(wrap, "scrollHeight", { configurable: true, get: () => wrapHeight });
    Object.defineProperty(wrap, "offsetHeight", { configurable: true, value: wrapHeight - 10 });
    wrap.getBoundingClientRect = () => ({ height: wrapHeight - 0.5 }) as DOMRect;
  }
  window.eval(script);
}

const heights = () => posted.filter((entry) => entry.message.type === "mailorvanta-email-height");

/** From one report, the timers' reports at 50, 500 and 1,500 ms: none a millisecond early. */
const expectRemeasuredAfter50And500And1500Ms = () => {
  vi.advanceTimersByTime(49);
  expect(heights()).toHaveLength(1);
  vi.advanceTimersByTime(1);
  expect(heights()).toHaveLength(2);
  vi.advanceTimersByTime(1450);
  expect(heights()).toHaveLength(4);
};

const linkRequests = () =>
  posted.filter((entry) => entry.message.type === "mailorvanta-open-url").map((entry) => entry.message.url);

/** The contrast of a text colour against the dark frame's background. */
const ratio = (color: string) => {
  const luminance = (rgb: number[]) =>
    rgb
      .map((v) => (v / 255 <= 0.03928 ? v / 255 / 12.92 : ((v / 255 + 0.055) / 1.055) ** 2.4))
      .reduce((sum, v, i) => sum + v * [0.2126, 0.7152, 0.0722][i]!, 0);
  const text = luminance(color.match(/\d+/g)!.map(Number));
  const ground = luminance([0x11, 0x1e, 0x27]);
  return (Math.max(text, ground) + 0.05) / (Math.min(text, ground) + 0.05);
};

beforeEach(() => {
  vi.useFakeTimers();
  posted = [];
  vi.spyOn(window.parent, "postMessage").mockImplementation((message: unknown, target?: unknown) => {
    posted.push({ message: message as Record<string, unknown>, target: String(target) });
  });
});
afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
  document.body.innerHTML = "";
  document.body.removeAttribute("style");
  document.head.innerHTML = "";
  document.documentElement.removeAttribute("class");
});

describe("the frame script", () => {
  it("does nothing without the wrapper", () => {
    runFrame("<p>no wrapper</p>");
    vi.advanceTimersByTime(2000);
    expect(posted).toEqual([]);
  });

  it("reports the wrapper's height at once and after 50, 500 and 1,500 ms, to any origin, with its id", () => {
    runFrame('<div id="mo-wrap" data-frame-id="emf-7"><p>x</p></div>', 612);
    expect(heights()).toEqual([
      { message: { type: "mailorvanta-email-height", height: 612, frameId: "emf-7", shown: 0 }, target: "*" },
    ]);
    expectRemeasuredAfter50And500And1500Ms();
  });

  it("sends an empty id when the wrapper carries none", () => {
    runFrame('<div id="mo-wrap"></div>');
    expect(heights()[0]?.message.frameId).toBe("");
  });

  it("measures again when the window loads or resizes, and once in the next animation frame for pictures that answer", () => {
    // Earlier runs' window listeners are still there in this shared window: count this frame's only.
    runFrame(
      '<div id="mo-wrap" data-frame-id="emf-load"><img src="https://x.test/a.png"><img src="https://x.test/b.png"><img src="https://x.test/c.png"></div>',
    );
    const mine = () => heights().filter((entry) => entry.message.frameId === "emf-load").length;
    const before = mine();
    window.dispatchEvent(new Event("load"));
    window.dispatchEvent(new Event("resize"));
    expect(mine() - before).toBe(2);
    // A burst of pictures answering, loaded or not, is measured once, not once per picture.
    const [first, second, third] = document.images;
    first!.dispatchEvent(new Event("load"));
    second!.dispatchEvent(new Event("error"));
    third!.dispatchEvent(new Event("load"));
    expect(mine() - before).toBe(2);
    vi.advanceTimersToNextFrame();
    expect(mine() - before).toBe(3);
    // A picture answering later is measured again in its own frame.
    first!.dispatchEvent(new Event("load"));
    vi.advanceTimersToNextFrame();
    expect(mine() - before).toBe(4);
  });

  it.each([
    ["a web link", '<a href="https://example.test/page">go</a>', ["https://example.test/page"]],
    ["a mail link", '<a href="mailto:ann@example.test">mail</a>', ["mailto:ann@example.test"]],
    ["a link with a nested element", '<a href="https://example.test/x"><b>go</b></a>', ["https://example.test/x"]],
    [
      "a link in a picture",
      '<svg><a href="https://example.test/svg"><text>go</text></a></svg>',
      ["https://example.test/svg"],
    ],
    [
      "a picture's link named the older way",
      '<svg xmlns:xlink="http://www.w3.org/1999/xlink"><a xlink:href="https://example.test/old"><text>go</text></a></svg>',
      ["https://example.test/old"],
    ],
    ["a fragment", '<a href="#part2">jump</a>', []],
    ["a link without an address", "<a>nothing</a>", []],
    ["no link at all", "<span>text</span>", []],
  ])("hands %s to the page as it resolves", (_name, markup, expected) => {
    runFrame(`<div id="mo-wrap" data-frame-id="f">${markup}</div>`);
    const target = document.querySelector("#mo-wrap b, #mo-wrap a, #mo-wrap span")!;
    const click = new MouseEvent("click", { bubbles: true, cancelable: true, button: 0 });
    target.dispatchEvent(click);
    expect(linkRequests()).toEqual(expected);
    expect(click.defaultPrevented).toBe(expected.length > 0);
  });

  it("hands a picture's link as text, where the engine gives its href as an object", () => {
    runFrame(
      '<div id="mo-wrap" data-frame-id="f"><svg><a href="https://example.test/svg"><text>go</text></a></svg></div>',
    );
    const link = document.querySelector("#mo-wrap a")!;
    // What WebKit gives an SVG link's href: an animated string, not the address.
    Object.defineProperty(link, "href", {
      value: { baseVal: "https://example.test/svg", animVal: "https://example.test/svg" },
    });
    link.dispatchEvent(new MouseEvent("click", { bubbles: true, cancelable: true, button: 0 }));
    expect(linkRequests()).toEqual(["https://example.test/svg"]);
  });

  it("leaves alone clicks already handled and clicks of other buttons", () => {
    runFrame('<div id="mo-wrap" data-frame-id="f"><a href="https://example.test/">go</a></div>');
    const link = document.querySelector("a")!;
    link.dispatchEvent(new MouseEvent("click", { bubbles: true, cancelable: true, button: 1 }));
    const handled = new MouseEvent("click", { bubbles: true, cancelable: true, button: 0 });
    handled.preventDefault();
    link.dispatchEvent(handled);
    expect(linkRequests()).toEqual([]);
  });

  it("sees the click before the message's own handlers can stop it", () => {
    runFrame('<div id="mo-wrap" data-frame-id="f"><a href="https://example.test/">go</a></div>');
    const link = document.querySelector("a")!;
    link.addEventListener("click", (event) => event.stopPropagation());
    link.dispatchEvent(new MouseEvent("click", { bubbles: true, cancelable: true, button: 0 }));
    expect(linkRequests()).toEqual(["https://example.test/"]);
  });

  it("keeps running when posting fails", () => {
    vi.mocked(window.parent.postMessage).mockImplementation(() => {
      throw new Error("detached");
    });
    expect(() => runFrame('<div id="mo-wrap"></div>')).not.toThrow();
  });
});

describe("a body the page hands to the running frame", () => {
  const frameHead = '<meta name="color-scheme" content="light"><style id="mo-style">p{}</style>';
  const show = (frameId: string, parts: Record<string, unknown> = {}) => ({
    type: "mailorvanta-email-show",
    frameId,
    shown: 4,
    css: "body{color:red}",
    colorScheme: "light",
    bodyStyle: "background-color:#e8eef3",
    bodyClass: "",
    bodyDir: "rtl",
    content: "<p>second</p>",
    ...parts,
  });
  const hand = (data: unknown, source: MessageEventSource | null = window.parent) =>
    window.dispatchEvent(new MessageEvent("message", { data, source }));
  /** A frame showing its first body, a coloured one with a scale and a lifted colour, and no reports yet seen. */
  function first(frameId: string) {
    document.head.innerHTML = frameHead;
    document.body.setAttribute("class", "old");
    runFrame(`<div id="mo-wrap" data-frame-id="${frameId}" data-shown="3" style="zoom:0.5"><p>first</p></div>`);
    posted = [];
    return document.getElementById("mo-wrap")!;
  }

  it("writes it into the document in place of the last, with its styles and body attributes, and reports it by its number", () => {
    const wrap = first("emf-show");
    hand(show("emf-show"));
    expect(wrap.innerHTML).toBe("<p>second</p>");
    expect(wrap.hasAttribute("style")).toBe(false);
    expect(document.getElementById("mo-style")?.textContent).toBe("body{color:red}");
    expect(document.body.getAttribute("style")).toBe("background-color:#e8eef3");
    expect(document.body.hasAttribute("class")).toBe(false);
    expect(document.body.getAttribute("dir")).toBe("rtl");
    expect(heights().map((entry) => entry.message)).toEqual([
      { type: "mailorvanta-email-height", height: 300, frameId: "emf-show", shown: 4 },
    ]);
  });

  it("lets the last body's pictures go before it writes the next", () => {
    document.head.innerHTML = frameHead;
    runFrame(
      '<div id="mo-wrap" data-frame-id="emf-pictures"><img src="https://x.test/a.png" srcset="https://x.test/a2.png 2x"><picture><source srcset="https://x.test/b.webp"></picture></div>',
    );
    const old = [...document.querySelectorAll("#mo-wrap img, #mo-wrap source")];
    hand(show("emf-pictures"));
    expect(old.map((element) => [element.getAttribute("src"), element.getAttribute("srcset")])).toEqual([
      [null, null],
      [null, null],
    ]);
  });

  it("lifts the colours of a dark body it is handed", () => {
    first("emf-dark");
    document.body.setAttribute("style", "background-color:#111E27");
    hand(
      show("emf-dark", {
        colorScheme: "dark",
        bodyStyle: "background-color:#111E27",
        content: '<p style="color:#555">grey</p>',
      }),
    );
    expect(ratio(document.querySelector("p")!.style.color)).toBeGreaterThanOrEqual(4.5);
  });

  it("takes a body of a known height at once, and writes and measures it in the next animation frame", () => {
    const wrap = first("emf-known");
    hand(show("emf-known", { heightKnown: true }));
    expect(posted.map((entry) => entry.message)).toEqual([
      { type: "mailorvanta-email-taken", frameId: "emf-known", shown: 4 },
    ]);
    // Until then the last body stays, and its reports keep its own number.
    expect(wrap.innerHTML).toBe("<p>first</p>");
    // (Earlier runs' window listeners are still there in this shared window: this frame's only.)
    const numbers = () =>
      heights()
        .filter((entry) => entry.message.frameId === "emf-known")
        .map((entry) => entry.message.shown);
    window.dispatchEvent(new Event("resize"));
    expect(numbers()).toEqual([3]);
    vi.advanceTimersToNextFrame();
    expect(wrap.innerHTML).toBe("<p>second</p>");
    expect(document.body.getAttribute("dir")).toBe("rtl");
    expect(numbers()).toEqual([3, 4]);
  });

  it("writes only the last of the bodies taken before a frame, and a body of no known height at once", () => {
    const wrap = first("emf-known-twice");
    hand(show("emf-known-twice", { heightKnown: true }));
    hand(show("emf-known-twice", { heightKnown: true, shown: 5, content: "<p>third</p>" }));
    vi.advanceTimersToNextFrame();
    expect(wrap.innerHTML).toBe("<p>third</p>");
    expect(heights().map((entry) => entry.message.shown)).toEqual([5]);
    hand(show("emf-known-twice", { heightKnown: true, shown: 6, content: "<p>fourth</p>" }));
    hand(show("emf-known-twice", { shown: 7, content: "<p>fifth</p>" }));
    expect(wrap.innerHTML).toBe("<p>fifth</p>");
    vi.advanceTimersToNextFrame();
    expect(wrap.innerHTML).toBe("<p>fifth</p>");
    expect(heights().map((entry) => entry.message.shown)).toEqual([5, 7]);
  });

  it("measures a handed body again after 50, 500 and 1,500 ms, no longer on the last body's timers", () => {
    first("emf-timers");
    vi.advanceTimersByTime(40);
    hand(show("emf-timers"));
    expect(heights()).toHaveLength(1);
    expectRemeasuredAfter50And500And1500Ms();
  });

  it.each([
    ["another window", show("emf-odd"), null],
    ["another frame", show("emf-other"), undefined],
    ["a body number as text", show("emf-odd", { shown: "4" }), undefined],
    ["content that is not text", show("emf-odd", { content: { toString: () => "<p>x</p>" } }), undefined],
    ["a style sheet that is not text", show("emf-odd", { css: 5 }), undefined],
    ["another type", show("emf-odd", { type: "mailorvanta-email-height" }), undefined],
  ])("takes no body from %s", (_name, data, source) => {
    const wrap = first("emf-odd");
    hand(data, source === null ? null : window.parent);
    expect(wrap.innerHTML).toBe("<p>first</p>");
    expect(document.getElementById("mo-style")?.textContent).toBe("p{}");
    expect(heights()).toEqual([]);
  });
});

describe("the frame script's page", () => {
  it.each([
    ["a message the page sizes the frame to", 612, true],
    ["the tallest message the page sizes the frame to", largestHeight, true],
    ["a message taller than any frame", largestHeight + 1, false],
  ])("stops the body's own scrolling for %s", (_name, height, fitted) => {
    runFrame('<div id="mo-wrap" data-frame-id="f"></div>', height);
    expect(heights()[0]?.message.height).toBe(height);
    expect(document.documentElement.classList.contains(fittedClass)).toBe(fitted);
  });

  it("leaves the body scrollable when it finds no wrapper to measure", () => {
    runFrame("<p>no wrapper</p>");
    expect(document.documentElement.classList.contains(fittedClass)).toBe(false);
  });

  it("counts the body's own spacing around the wrapper, so the height is the whole document's", () => {
    document.body.setAttribute("style", "padding:20px 0 30px;border-bottom:2px solid;margin-bottom:8px");
    runFrame('<div id="mo-wrap" data-frame-id="f"></div>', 300);
    expect(heights()[0]?.message.height).toBe(360);
  });

  it.each([
    ["wider than the frame, scaled down to it", 600, "0.831"],
    ["as wide as the frame, left as it is", 500, ""],
  ])("a message laid out %s", (_name, contentWidth, zoom) => {
    runFrame('<div id="mo-wrap" data-frame-id="f"></div>');
    const wrap = document.getElementById("mo-wrap")!;
    // Scaled down, the wrapper has more room in its own pixels, as the engine reports it.
    Object.defineProperty(wrap, "clientWidth", {
      configurable: true,
      get: () => 500 / (parseFloat(wrap.style.zoom) || 1),
    });
    Object.defineProperty(wrap, "scrollWidth", { configurable: true, value: contentWidth });
    window.dispatchEvent(new Event("resize"));
    expect(wrap.style.zoom).toBe(zoom);
  });

  const lowContrast =
    '<div id="mo-wrap" data-frame-id="f"><p style="color:#555">grey</p><p style="color:#eeeeee">light</p></div>';

  it("lifts text that does not read against the dark frame's background, and only that", () => {
    document.head.innerHTML = '<meta name="color-scheme" content="dark">';
    document.body.setAttribute("style", "background-color:#111E27");
    runFrame(lowContrast);
    const [grey, light] = [...document.querySelectorAll("p")];
    expect(grey!.style.getPropertyPriority("color")).toBe("important");
    expect(ratio(grey!.style.color)).toBeGreaterThanOrEqual(4.5);
    expect(light!.style.color).toBe("rgb(238, 238, 238)");
    expect(light!.style.getPropertyPriority("color")).toBe("");
  });

  it("leaves a light frame's colours as the sender chose them", () => {
    document.head.innerHTML = '<meta name="color-scheme" content="light">';
    document.body.setAttribute("style", "background-color:#111E27");
    runFrame(lowContrast);
    expect(document.querySelector("p")!.style.color).toBe("rgb(85, 85, 85)");
  });
});
