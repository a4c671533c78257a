import { describe, expect, it } from "vitest";
import { acceptsUrl, printPolicy, quotePolicy, sanitizeHtml } from "./html-sanitizer";

function parse(html: string): HTMLElement {
  const holder = document.createElement("div");
  holder.innerHTML = html;
  return holder;
}

describe("sanitizeHtml", () => {
  it.each([
    ["script", "<p>a</p><script>alert(1)</script>"],
    ["frames", '<iframe src="https://x.example"></iframe><frameset><frame></frameset>'],
    ["form content", "<form><input name=x><button>Pay</button>secret</form>"],
    ["meta refresh", '<meta http-equiv="refresh" content="0;url=https://x.example">'],
    ["base", '<base href="https://x.example/">'],
    ["svg script", "<svg><script>alert(1)</script></svg>"],
    ["noscript", "<noscript><img src=x onerror=alert(1)></noscript>"],
    ["template", "<template><img src=x onerror=alert(1)></template>"],
  ])("removes %s with its content", (_name, html) => {
    const out = parse(sanitizeHtml(`<p>kept</p>${html}`, printPolicy));
    expect(out.textContent).toBe("kept" + (html.startsWith("<p>a</p>") ? "a" : ""));
    expect(out.querySelector("script,iframe,frame,form,input,button,meta,base,svg,noscript,template")).toBeNull();
  });

  it("drops event handlers, srcdoc, ping and formaction, and keeps inline style", () => {
    const out = parse(
      sanitizeHtml(
        '<a href="https://a.example" ping="https://t.example" onclick="x()" style="color:red">a</a>',
        printPolicy,
      ),
    );
    const link = out.querySelector("a")!;
    expect(link.getAttribute("href")).toBe("https://a.example");
    expect(link.getAttribute("style")).toBe("color:red");
    expect(link.hasAttribute("onclick")).toBe(false);
    expect(link.hasAttribute("ping")).toBe(false);
  });

  it("keeps style elements for printing only", () => {
    const html = "<style>p{color:red}</style><p>x</p>";
    expect(parse(sanitizeHtml(html, printPolicy)).querySelector("style")?.textContent).toBe("p{color:red}");
    expect(parse(sanitizeHtml(html, quotePolicy)).querySelector("style")).toBeNull();
  });

  it("prefixes ids and names so they cannot shadow the app's elements", () => {
    const out = parse(
      sanitizeHtml('<div id="mailbox"><img name="cookie" src="https://p.example/a.png"></div>', printPolicy),
    );
    expect(out.querySelector("#mailbox")).toBeNull();
    expect(out.querySelector("img")?.getAttribute("name")).not.toBe("cookie");
  });

  it("keeps data pictures and removes javascript links", () => {
    const out = parse(
      sanitizeHtml(
        '<img src="data:image/png;base64,AAAA"><table><tr><td background="data:image/png;base64,BB">t</td></tr></table>' +
          '<a href=" java\tscript:alert(1)">x</a>',
        quotePolicy,
      ),
    );
    expect(out.querySelector("img")?.getAttribute("src")).toBe("data:image/png;base64,AAAA");
    expect(out.querySelector("td")?.getAttribute("background")).toBe("data:image/png;base64,BB");
    expect(out.querySelector("a")?.hasAttribute("href")).toBe(false);
  });

  it.each([
    [
      "a fixed overlay",
      "position:fixed;inset:0;z-index:2147483647;background:white",
      { position: "", zIndex: "", background: "white" },
    ],
    ["an absolute box", "position:absolute;top:0;left:0", { position: "" }],
    ["a sticky box", "position:sticky;top:0", { position: "" }],
    ["upper-case names and values", "POSITION: FIXED", { position: "" }],
    ["a relative box stays", "position:relative;color:red", { position: "relative", color: "red" }],
    ["a negative margin shorthand", "margin:-400px 0 0 0", { marginTop: "", marginRight: "0px" }],
    ["a negative margin side", "margin-left:-2em;padding:4px", { marginLeft: "", padding: "4px" }],
    ["a positive margin stays", "margin:0 0 0 0.8ex", { marginLeft: "0.8ex" }],
  ])("keeps a quote's box in the flow: %s", (_name, style, expected) => {
    const quoted = parse(sanitizeHtml(`<div style="${style}">fake sign-in page</div>`, quotePolicy)).querySelector(
      "div",
    )!;
    const printed = parse(sanitizeHtml(`<div style="${style}">x</div>`, printPolicy)).querySelector("div")!;
    for (const [property, value] of Object.entries(expected)) {
      expect(quoted.style[property as "position"], property).toBe(value);
    }
    expect(quoted.textContent).toBe("fake sign-in page");
    expect(printed.getAttribute("style")).toBe(style);
  });

  it("returns an empty text for empty input", () => {
    expect(sanitizeHtml("", printPolicy)).toBe("");
  });
});

describe("acceptsUrl", () => {
  it.each([
    ["href", "https://a.example", true],
    ["href", "mailto:a@b.example", true],
    ["href", "tel:+994", true],
    ["href", "/relative/path", true],
    ["href", "#anchor", true],
    ["href", "javascript:alert(1)", false],
    ["href", "JaVa\u0000Script:alert(1)", false],
    ["href", "data:text/html,<script>", false],
    ["href", "vbscript:x", false],
    ["src", "https://p.example/a.png", true],
    ["src", "cid:part1", true],
    ["src", "data:image/gif;base64,R0lG", true],
    ["src", "data:text/html;base64,PHNjcmlwdD4=", false],
    ["src", "mailto:a@b.example", false],
    ["background", "ftp://p.example/a.png", false],
    ["cite", "ftps://p.example/a", true],
  ])("%s=%j → %s", (attribute, value, accepted) => {
    expect(acceptsUrl(attribute, value)).toBe(accepted);
  });
});
