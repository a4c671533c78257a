import { describe, expect, it } from "vitest";
import { buildFrameDocument, fittedClass, frameContent, frameScriptUrl, newFrameId } from "./frame-document";
import { readMessageBody } from "./message-body";
import type { FrameStyle } from "./frame-style";

const style = (bodyHtml: string): FrameStyle => ({
  chrome: "adaptive",
  background: "#fff",
  color: "#111",
  accent: "#00f",
  muted: "#777",
  colorScheme: "light",
  bodyHtml,
});

const policy = "default-src 'none'";
const parse = (html: string) => new DOMParser().parseFromString(html, "text/html");

describe("the frame document", () => {
  const scriptUrl = "orvanta://localhost/email-frame.js";
  it("keeps the whole message inside the wrapper, whatever closing tags it holds", () => {
    const html = "<p>one</p></div></body></html><p>two</p><script>x()</script>";
    const doc = parse(
      buildFrameDocument({ body: frameContent(style(html)), frameId: "emf-1", shown: 0, scriptUrl, policy }),
    );
    const wrap = doc.getElementById("mo-wrap")!;
    expect(wrap.textContent).toContain("one");
    expect(wrap.textContent).toContain("two");
    expect(wrap.getAttribute("data-frame-id")).toBe("emf-1");
    // The frame script is the body's last element and stands outside the wrapper.
    expect(doc.body.lastElementChild?.getAttribute("src")).toBe(scriptUrl);
    expect(doc.body.children).toHaveLength(2);
  });

  it("writes its policy ahead of anything the message brings, and targets new windows for links", () => {
    const message =
      '<meta http-equiv="Content-Security-Policy" content="img-src *"><base href="https://evil.test/"><p>x</p>';
    const doc = parse(
      buildFrameDocument({ body: frameContent(style(message)), frameId: "emf-1", shown: 0, scriptUrl, policy }),
    );
    const policies = doc.querySelectorAll('meta[http-equiv="Content-Security-Policy"]');
    expect([...policies].map((meta) => meta.getAttribute("content"))).toEqual([policy]);
    expect(doc.head.firstElementChild?.nextElementSibling).toBe(policies[0]);
    expect([...doc.querySelectorAll("base")].map((base) => base.outerHTML)).toEqual(['<base target="_blank">']);
    expect(doc.querySelector('meta[name="color-scheme"]')?.getAttribute("content")).toBe("light");
  });

  it("escapes the frame id and the script address into their attributes", () => {
    const html = buildFrameDocument({
      body: frameContent(style("")),
      frameId: 'a"><script>',
      shown: 0,
      scriptUrl: 'x"y',
      policy: '"><script>',
    });
    const doc = parse(html);
    expect(doc.getElementById("mo-wrap")?.getAttribute("data-frame-id")).toBe('a"><script>');
    expect(doc.querySelectorAll("script")).toHaveLength(1);
  });
});

describe("readMessageBody", () => {
  it.each([
    ["an empty body", "", ""],
    ["a stray closing tag", "<p>a</p></div><p>b</p>", "<p>a</p><p>b</p>"],
    ["a leading style sheet", "<style>p{}</style><p>a</p>", "<style>p{}</style><p>a</p>"],
    [
      "a whole document",
      "<html><head><style>b{}</style></head><body><b>x</b></body></html>",
      "<style>b{}</style><b>x</b>",
    ],
    ["an unclosed element", "<div><p>a", "<div><p>a</p></div>"],
  ])("keeps the content of %s", (_name, html, expected) => {
    expect(readMessageBody(html).content).toBe(expected);
  });

  it.each([
    ["no body element", "<p>x</p>", { bodyStyle: "", bodyClass: "", bodyDir: "", linkColor: "" }],
    [
      "the style a framework writes on the body",
      '<body style="word-spacing:normal;background-color:#e8eef3;"><p>x</p></body>',
      { bodyStyle: "word-spacing:normal;background-color:#e8eef3;" },
    ],
    [
      "old colour attributes, with and without their #",
      '<body bgcolor="fdf3d0" text="#3d2b00" link="#8a3b00"><p>x</p></body>',
      { bodyStyle: "background-color: rgb(253, 243, 208); color: rgb(61, 43, 0);", linkColor: "rgb(138, 59, 0)" },
    ],
    [
      "the attributes first, so the body's own style wins",
      '<body bgcolor="#fff" style="background:#000">x</body>',
      { bodyStyle: "background-color: rgb(255, 255, 255); background:#000" },
    ],
    [
      "values that are no colours",
      '<body bgcolor="x;}body{display:none" link="red;}a{x:y">x</body>',
      { bodyStyle: "", linkColor: "" },
    ],
    ["the class and direction", '<body class="mail rtl" dir="rtl">x</body>', { bodyClass: "mail rtl", bodyDir: "rtl" }],
  ])("carries over %s", (_name, html, expected) => {
    expect(readMessageBody(html)).toMatchObject(expected);
  });
});

describe("the frame's body", () => {
  const scriptUrl = "orvanta://localhost/email-frame.js";
  const frameOf = (html: string) =>
    parse(buildFrameDocument({ body: frameContent(style(html)), frameId: "emf-1", shown: 0, scriptUrl, policy }));

  it("wears the message body's attributes, and then lends its background to the whole frame", () => {
    const doc = frameOf('<body style="background-color:#e8eef3" class="c" link="#123456"><p>x</p></body>');
    expect(doc.body.getAttribute("style")).toBe("background-color:#e8eef3");
    expect(doc.body.className).toBe("c");
    const css = doc.querySelector("style")?.textContent ?? "";
    expect(css).toMatch(/html\{margin:0;padding:0;color-scheme:light\}/);
    expect(css).toContain("a:link{color:rgb(18, 52, 86)}");
  });

  it("keeps its own background on the document element when the message body brings none", () => {
    const doc = frameOf("<p>x</p>");
    expect(doc.body.hasAttribute("style")).toBe(false);
    expect(doc.querySelector("style")?.textContent).toContain("html{margin:0;padding:0;background:#fff;");
  });

  /** The frame document shown in a frame of the test's page, where styles cascade. */
  function shown(html: string) {
    const frame = document.createElement("iframe");
    document.body.append(frame);
    const doc = frame.contentDocument!;
    doc.open();
    doc.write(buildFrameDocument({ body: frameContent(style(html)), frameId: "emf-1", shown: 0, scriptUrl, policy }));
    doc.close();
    return { doc, view: frame.contentWindow!, remove: () => frame.remove() };
  }

  it.each([
    ["no frame script ran", "<p>x</p>", false, "auto"],
    ["the frame script sizes the frame", "<p>x</p>", true, "hidden"],
    [
      "no frame script ran, whatever the message's body asks",
      '<body style="overflow:hidden;height:240px"><p>x</p></body>',
      false,
      "auto",
    ],
    [
      "the frame script sizes the frame, whatever the message's body asks",
      '<body style="overflow-y:scroll"><p>x</p></body>',
      true,
      "hidden",
    ],
  ])("lets the body scroll exactly when it is not sized to the message: %s", (_name, html, fitted, overflow) => {
    const { doc, view, remove } = shown(html);
    doc.documentElement.classList.toggle(fittedClass, fitted);
    expect(view.getComputedStyle(doc.body).overflowY).toBe(overflow);
    expect(view.getComputedStyle(doc.body).height).not.toBe("240px");
    remove();
  });

  it("makes the wrapper a formatting context of its own, which holds margins and floats", () => {
    expect(frameOf("<p>x</p>").querySelector("style")?.textContent).toMatch(/#mo-wrap\{display:flow-root[;}]/);
  });
});

describe("frame ids and the script address", () => {
  it("makes ids of the form emf- and base-36 digits, different each time", () => {
    const ids = new Set(Array.from({ length: 5 }, newFrameId));
    expect(ids.size).toBe(5);
    for (const frameId of ids) expect(frameId).toMatch(/^emf-[0-9a-z]+$/);
  });

  it("builds the script address from the page's URL, which also works on a custom scheme", () => {
    expect(frameScriptUrl("orvanta://localhost/email/abc")).toBe("orvanta://localhost/email-frame.js");
    expect(frameScriptUrl("https://app.local/inbox")).toBe("https://app.local/email-frame.js");
  });
});
