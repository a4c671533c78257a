import { afterEach, describe, expect, it } from "vitest";
import { classifyEmailChrome, frameColors, frameStyle, hasDesignedBackground, recolorForDark } from "./frame-style";

describe("classifyEmailChrome", () => {
  it.each([
    ["an empty body", "", "adaptive"],
    ["white space only", "  \n\t", "adaptive"],
    ["simple paragraphs", "<p>Hello <b>there</b></p>", "adaptive"],
    ["a table without background", "<table><tr><td>x</td></tr></table>", "designed"],
    ["a picture", '<p><img src="https://x.test/a.png"></p>', "designed"],
    ["a style sheet", "<style>p{margin:0}</style><p>x</p>", "designed"],
    ["a style word that is no element", "<p>&lt;styles are fun&gt;</p>", "adaptive"],
    ["bgcolor anywhere", '<div BGCOLOR = "#f0f0f0">x</div>', "designed"],
    ["a background colour", '<p style="background-color: #fafafa">x</p>', "designed"],
    ["only a transparent background", '<p style="background: transparent">x</p>', "adaptive"],
    ["only a zero-alpha black", '<p style="background-color: rgba(0, 0, 0, 0.00)">x</p>', "adaptive"],
    [
      "a transparent background over a table",
      '<table style="background:transparent"><tr><td>x</td></tr></table>',
      "designed",
    ],
    [
      "the plain-text mark over a table",
      '<div class="plain-text-email"><table><tr><td>x</td></tr></table></div>',
      "adaptive",
    ],
    ["the empty-message mark", '<div class="empty-message" bgcolor="#000"></div>', "adaptive"],
    [
      "a longer class name that only contains the mark",
      '<div class="plain-text-email-like"><table></table></div>',
      "designed",
    ],
  ])("%s is %s", (_name, html, chrome) => {
    expect(classifyEmailChrome(html)).toBe(chrome);
  });
});

describe("hasDesignedBackground", () => {
  it.each([
    ['style="background:#fff"', true],
    ["{background-color:red}", true],
    ['style="x:1;background: none"', false],
    ["style='background:inherit'", false],
    ["background: rgb(0,0,0,0", false],
    ["background: rgba(0, 0, 0, 0.5)", true],
    ["my-background: red", false],
    ["a background: picture", true],
  ])("%s → %s", (html, expected) => {
    expect(hasDesignedBackground(html)).toBe(expected);
  });
});

describe("recolorForDark", () => {
  const nearBlacks = [
    "#000",
    "#000000",
    "#111",
    "#111111",
    "#222",
    "#222222",
    "#333",
    "#333333",
    "#1a1a1a",
    "#111827",
    "#1f2937",
    "rgb( 0 , 0 , 0 )",
    "rgba(0,0,0,1.00)",
    "BLACK",
  ];
  it.each(nearBlacks)("hands %s to the frame's text colour", (value) => {
    expect(recolorForDark(`<p style="color : ${value};">x</p>`)).toBe('<p style="color: inherit;">x</p>');
  });

  it.each(["#3a3a3a", "#0000", "#3334", "rgba(0,0,0,0.5)", "blackish", "#444"])("leaves %s alone", (value) => {
    const html = `<p style="color:${value}">x</p>`;
    expect(recolorForDark(html)).toBe(html);
  });

  it("keeps what stands before the word, so a border colour becomes inherit too", () => {
    expect(recolorForDark("<style>td{border-color:#000;Color:#333}</style>")).toBe(
      "<style>td{border-color: inherit;color: inherit}</style>",
    );
  });
});

describe("frameStyle", () => {
  afterEach(() => document.documentElement.removeAttribute("style"));

  it("paints a designed body white with its own colours in either theme", () => {
    const html = '<table><tr><td style="color:#000">x</td></tr></table>';
    for (const theme of ["light", "dark"] as const) {
      expect(frameStyle(html, theme)).toEqual({
        chrome: "designed",
        background: "#ffffff",
        color: "#111827",
        accent: "#0485F7",
        muted: "#6b7280",
        colorScheme: "light",
        bodyHtml: html,
      });
    }
  });

  it("gives an adaptive body the interface's colours, recoloured in the dark theme only", () => {
    const html = '<p style="color:#333">x</p>';
    expect(frameStyle(html, "light").bodyHtml).toBe(html);
    expect(frameStyle(html, "dark")).toMatchObject({
      chrome: "adaptive",
      colorScheme: "dark",
      bodyHtml: '<p style="color: inherit">x</p>',
    });
  });

  it("reads the tokens, trimmed, and falls back per theme to fixed colours", () => {
    document.documentElement.style.setProperty("--color-surface", "  #123456 ");
    expect(frameColors("dark")).toEqual({
      background: "#123456",
      color: "#F2F6F8",
      accent: "#67BDD4",
      muted: "#A7B5BE",
      colorScheme: "dark",
    });
    expect(frameColors("light")).toMatchObject({ background: "#123456", color: "#111827", colorScheme: "light" });
  });
});
