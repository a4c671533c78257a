// How a message body is painted in its frame: in the interface's own colours ("adaptive", for
// plain and simple mail) or on the white page its sender designed it for ("designed").
import type { ResolvedTheme } from "../../page/theme";

export type EmailChrome = "adaptive" | "designed";

export interface FrameColors {
  background: string;
  color: string;
  accent: string;
  muted: string;
  colorScheme: "light" | "dark";
}

export interface FrameStyle extends FrameColors {
  chrome: EmailChrome;
  bodyHtml: string;
}

const lightColors: FrameColors = {
  background: "#ffffff",
  color: "#111827",
  accent: "#0485F7",
  muted: "#6b7280",
  colorScheme: "light",
};

const darkColors: FrameColors = {
  background: "#111E27",
  color: "#F2F6F8",
  accent: "#67BDD4",
  muted: "#A7B5BE",
  colorScheme: "dark",
};

const serviceMarkClass = /(?:^|[^\w-])(?:plain-text-email|empty-message)(?![\w-])/;
const bgcolorAttribute = /bgcolor\s*=/i;
const backgroundDeclaration = /(?:^|[;\s"{(])background(?:-color)?\s*:\s*([^;}"')]*)/gi;
const noBackground = new Set(["transparent", "none", "inherit", "initial", "unset"]);
const zeroAlphaBlack = /^rgba?\(\s*0\s*,\s*0\s*,\s*0\s*,\s*0(?:\.0*)?\s*\)?$/;
const richElement = /<(?:table|tbody|thead|tfoot|tr|td|th|img|picture|svg|iframe|object|embed|video|canvas)\b/i;
const styleElement = /<style[\s>]/i;

/** Whether the body paints a background of its own (a bgcolor, or a background that shows). */
export function hasDesignedBackground(html: string): boolean {
  if (bgcolorAttribute.test(html)) return true;
  for (const match of html.matchAll(backgroundDeclaration)) {
    const value = (match[1] ?? "").trim().toLowerCase();
    if (value && !noBackground.has(value) && !zeroAlphaBlack.test(value)) return true;
  }
  return false;
}

/** Whether the body is text with light markup: no tables, pictures, embedded content or style sheet. */
export function isSimpleMarkup(html: string): boolean {
  return !richElement.test(html) && !styleElement.test(html);
}

export function classifyEmailChrome(html: string): EmailChrome {
  if (html.trim() === "" || serviceMarkClass.test(html)) return "adaptive";
  if (hasDesignedBackground(html)) return "designed";
  return isSimpleMarkup(html) ? "adaptive" : "designed";
}

const nearBlack =
  "(?:#000000|#000|#111111|#111|#222222|#222|#333333|#333|#1a1a1a|#111827|#1f2937)\\b" +
  "|rgb\\(\\s*0\\s*,\\s*0\\s*,\\s*0\\s*\\)" +
  "|rgba\\(\\s*0\\s*,\\s*0\\s*,\\s*0\\s*,\\s*1(?:\\.0*)?\\s*\\)" +
  "|black\\b";
const nearBlackColor = new RegExp(`\\bcolor\\s*:\\s*(?:${nearBlack})`, "gi");

/** The body with its near-black text colours handed to the dark frame's own text colour. */
export function recolorForDark(html: string): string {
  return html.replace(nearBlackColor, "color: inherit");
}

/** The interface's current colours, as its tokens give them, with the theme's own where one is unset. */
export function frameColors(theme: ResolvedTheme): FrameColors {
  const fallback = theme === "dark" ? darkColors : lightColors;
  const computed = getComputedStyle(document.documentElement);
  const token = (name: string, otherwise: string) => computed.getPropertyValue(name).trim() || otherwise;
  return {
    background: token("--color-surface", fallback.background),
    color: token("--color-foreground", fallback.color),
    accent: token("--color-accent", fallback.accent),
    muted: token("--color-muted", fallback.muted),
    colorScheme: fallback.colorScheme,
  };
}

export function frameStyle(html: string, theme: ResolvedTheme): FrameStyle {
  if (classifyEmailChrome(html) === "designed") return { chrome: "designed", ...lightColors, bodyHtml: html };
  const bodyHtml = theme === "dark" ? recolorForDark(html) : html;
  return { chrome: "adaptive", ...frameColors(theme), bodyHtml };
}
