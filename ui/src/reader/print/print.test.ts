import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { MessageDetail } from "../../service";
import { buildPrintDocument } from "./print-document";
import { balancedCss, printInPage } from "./print-in-page";
import { sanitizeForPrint } from "./sanitize-for-print";
import { waitForImages } from "./wait-for-images";

const message = (more: Partial<MessageDetail> = {}): MessageDetail => ({
  uid: 1,
  subject: "Invoice <March>",
  from: { name: "Ann & Co", address: "ann@example.test" },
  to: [{ display: "Bob", address: "bob@example.test" }, { address: "cy@example.test" }],
  date: "2026-03-01T09:05:00Z",
  ...more,
});

const parse = (html: string) => new DOMParser().parseFromString(html, "text/html");
const metaRows = (html: string) => [...parse(html).querySelectorAll(".meta > div")].map((row) => row.textContent);

describe("the print document", () => {
  it("escapes every value and writes the rows, without Cc when there is none", () => {
    const html = buildPrintDocument(message({ plainBody: "a < b & c\nnext" }), "https://app.local/inbox");
    const doc = parse(html);
    expect(doc.title).toBe("Invoice <March>");
    expect(doc.querySelector("h1")?.textContent).toBe("Invoice <March>");
    expect(doc.querySelector("img.print-logo")?.getAttribute("src")).toBe("https://app.local/img/logotype.svg");
    expect(doc.querySelector("img.print-logo")?.getAttribute("alt")).toBe("Orvanta Mail");
    expect(metaRows(html)).toEqual([
      "From: Ann & Co <ann@example.test>",
      "To: Bob, cy@example.test",
      expect.stringMatching(/^Date: .+/),
    ]);
    expect(doc.querySelector(".body")?.innerHTML).toBe("a &lt; b &amp; c<br>next");
  });

  it("writes a Cc row when there is one, and empty brackets for a sender without address", () => {
    const html = buildPrintDocument(message({ from: { name: "Ann" }, cc: [{ display: "Dee" }] }));
    expect(metaRows(html).slice(0, 3)).toEqual(["From: Ann <>", "To: Bob, cy@example.test", "Cc: Dee"]);
  });

  it("prints a cleaned HTML body", () => {
    const html = buildPrintDocument(
      message({
        htmlBody: '<p onclick="x()">Hi</p><script>x()</script><form><input></form><a href="javascript:x()">l</a>',
      }),
    );
    expect(parse(html).querySelector(".body")?.innerHTML).toBe("<p>Hi</p><a>l</a>");
  });
});

describe("sanitizeForPrint", () => {
  it.each([
    ["a script", "<p>a</p><script>alert(1)</script>", "<p>a</p>"],
    [
      "an embedded frame and a vector graphic",
      '<iframe src="https://x.test"></iframe><svg><circle/></svg><p>a</p>',
      "<p>a</p>",
    ],
    ["a form with its content", "<form><button>Go</button>text</form><p>a</p>", "<p>a</p>"],
    ["a script link", '<a href="javascript:alert(1)">x</a>', "<a>x</a>"],
    ["a telephone link", '<a href="tel:+123">x</a>', '<a href="tel:+123">x</a>'],
    ["a mail link", '<a href="mailto:a@b.test">x</a>', '<a href="mailto:a@b.test">x</a>'],
    ["a relative link", '<a href="/page">x</a>', '<a href="/page">x</a>'],
    ["a data picture", '<img src="data:image/png;base64,AAAA">', '<img src="data:image/png;base64,AAAA">'],
    ["a data source of another type", '<img src="data:text/html,x">', "<img>"],
    ["an ONCLICK in capitals", '<p ONCLICK="x()">a</p>', "<p>a</p>"],
    ["a style element", "<style>p{color:red}</style><p>a</p>", "<style>p{color:red}</style><p>a</p>"],
    ["empty input", "", ""],
  ])("handles %s", (_name, html, expected) => {
    expect(sanitizeForPrint(html)).toBe(expected);
  });
});

describe("the print style", () => {
  it("has nothing to add for an empty style text", () => {
    expect(balancedCss("  ")).toBe("");
  });
});

describe("printing in the page", () => {
  let print: ReturnType<typeof vi.fn>;
  beforeEach(() => {
    vi.useFakeTimers();
    print = vi.fn();
    vi.stubGlobal("print", print);
    vi.stubGlobal("requestAnimationFrame", (callback: FrameRequestCallback) => setTimeout(() => callback(0), 16));
  });
  afterEach(() => {
    vi.useRealTimers();
    vi.unstubAllGlobals();
    document.head.querySelectorAll("style[data-orvanta-print]").forEach((element) => element.remove());
    document.getElementById("orvanta-print-root")?.remove();
  });

  const doc = (body: string) =>
    `<!DOCTYPE html><html><head><style>h1{color:#111}</style></head><body>${body}</body></html>`;
  const containers = () => document.querySelectorAll("#orvanta-print-root").length;
  const styles = () => document.querySelectorAll("style[data-orvanta-print]").length;

  it("leaves one container and one print style after printing twice", () => {
    printInPage(doc("<h1>one</h1>"));
    printInPage(doc("<h1>two</h1>"));
    expect([containers(), styles()]).toEqual([1, 1]);
    expect(document.getElementById("orvanta-print-root")?.textContent).toBe("two");
    expect(document.getElementById("orvanta-print-root")?.getAttribute("aria-hidden")).toBe("true");
  });

  it("gives the message's rules back whole, so none can close the print-only block", () => {
    printInPage(doc("<style>p{color:red} } body{display:none} @media screen { h1{color:blue}</style><p>a</p>"));
    const sheet = new CSSStyleSheet();
    sheet.replaceSync(document.querySelector("style[data-orvanta-print]")!.textContent!);
    // Only the screen rule hiding the container stands outside the print block.
    expect([...sheet.cssRules].map((rule) => rule.cssText.split("{")[0]!.trim())).toEqual([
      "#orvanta-print-root",
      "@media print",
    ]);
  });

  it("keeps the message's style elements out of the live page, inside the print-only block", () => {
    printInPage(doc('<style>#app{color:red}</style><p id="x">a</p>'));
    const container = document.getElementById("orvanta-print-root")!;
    expect(container.querySelectorAll("style")).toHaveLength(0);
    const text = document.querySelector("style[data-orvanta-print]")!.textContent!;
    expect(text.startsWith("#orvanta-print-root { display: none; }\n@media print {")).toBe(true);
    expect(text).toContain("#app { color: red; }");
    expect(text).toContain("h1 { color: rgb(17, 17, 17); }");
  });

  it("opens the dialog after two animation frames without pictures and cleans up after printing", () => {
    printInPage(doc("<p>a</p>"));
    vi.advanceTimersByTime(16);
    expect(print).not.toHaveBeenCalled();
    vi.advanceTimersByTime(16);
    expect(print).toHaveBeenCalledTimes(1);
    expect(containers()).toBe(1);
    window.dispatchEvent(new Event("afterprint"));
    expect([containers(), styles()]).toEqual([0, 0]);
  });

  it("cleans up 60 seconds after the dialog opened at the latest, also when printing fails", () => {
    print.mockImplementation(() => {
      throw new Error("no printer");
    });
    printInPage(doc("<p>a</p>"));
    vi.advanceTimersByTime(32);
    vi.advanceTimersByTime(59_999);
    expect(containers()).toBe(1);
    vi.advanceTimersByTime(1);
    expect([containers(), styles()]).toEqual([0, 0]);
  });

  it("waits at most 1,500 ms for a picture that never answers", () => {
    printInPage(doc('<img src="https://x.test/slow.png">'));
    vi.advanceTimersByTime(1499);
    expect(print).not.toHaveBeenCalled();
    vi.advanceTimersByTime(1);
    expect(print).toHaveBeenCalledTimes(1);
  });
});

describe("waitForImages", () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it("is done when every picture has loaded or failed, and only once", () => {
    const container = document.createElement("div");
    container.innerHTML = '<img src="https://x.test/a.png"><img src="https://x.test/b.png">';
    const done = vi.fn();
    waitForImages(container, done);
    const [first, second] = container.querySelectorAll("img");
    first!.dispatchEvent(new Event("load"));
    first!.dispatchEvent(new Event("load"));
    expect(done).not.toHaveBeenCalled();
    second!.dispatchEvent(new Event("error"));
    expect(done).toHaveBeenCalledTimes(1);
    vi.advanceTimersByTime(2000);
    expect(done).toHaveBeenCalledTimes(1);
  });
});
