// The editor's HTML as it leaves for the service. It is sanitized like a quote, since a paste or a
// drop may have brought frames, forms or overlays into the editor. Text painted in the dark
// theme's foreground colour (pasted from the page, or typed while the dark theme set it) would be
// unreadable on the recipient's light background, so that one colour is taken out.
import { quotePolicy, sanitizeHtml } from "../../kit/html-sanitizer";

export const strippedComposeColors: readonly string[] = ["f2f6f8"];

/** Six lower-case hex digits for a colour written as #rgb, #rrggbb, rgb() or rgba(); else null. */
export function colorHex(value: string | null | undefined): string | null {
  if (!value) return null;
  const text = value.trim().toLowerCase().replace(/^["']/, "").replace(/["']$/, "");
  const short = /^#([0-9a-f]{3})$/.exec(text);
  if (short) return [...short[1]!].map((digit) => digit + digit).join("");
  const long = /^#([0-9a-f]{6})$/.exec(text);
  if (long) return long[1]!;
  const rgb = /^rgba?\(\s*(\d+)\s*,\s*(\d+)\s*,\s*(\d+)\s*[,)]/.exec(text);
  if (rgb)
    return rgb
      .slice(1, 4)
      .map((part) => Number(part).toString(16).padStart(2, "0"))
      .join("");
  return null;
}

export const isStrippedColor = (value: string | null | undefined): boolean => {
  const hex = colorHex(value);
  return hex !== null && strippedComposeColors.includes(hex);
};

const colorDeclaration = /^color\s*:\s*(.*)$/i;
// The editor's own text size: editing commands (a list from the toolbar, say) copy it onto what
// they touch, and it would reach the recipient as a size the writer never chose.
const editorFontSize = /^font-size\s*:\s*0?\.875rem$/i;

function cleanStyle(element: Element): void {
  const style = element.getAttribute("style");
  if (style === null) return;
  const kept = style
    .split(";")
    .map((part) => part.trim())
    .filter((part) => part && !isStrippedColor(colorDeclaration.exec(part)?.[1]) && !editorFontSize.test(part));
  if (kept.length) element.setAttribute("style", kept.join("; "));
  else element.removeAttribute("style");
}

/** Pasted HTML as the editor takes it: sanitized like a quote. */
export const pastedHtml = (html: string): string => sanitizeHtml(html, quotePolicy);

/** Whether sanitized HTML still shows anything: text, or a picture. */
function showsSomething(html: string): boolean {
  const doc = document.implementation.createHTMLDocument("");
  doc.body.innerHTML = html;
  return (doc.body.textContent ?? "").trim() !== "" || doc.body.querySelector("img") !== null;
}

/**
 * What a paste with HTML inserts: the sanitized HTML, or, where sanitizing left nothing to see (a
 * button, a form control, an svg label copied from a page), the clipboard's plain text.
 */
export function pasteInsertion(
  html: string,
  plain: string,
): { command: "insertHTML" | "insertText"; value: string } | null {
  const clean = pastedHtml(html);
  if (showsSomething(clean)) return { command: "insertHTML", value: clean };
  return plain ? { command: "insertText", value: plain } : null;
}

/** The HTML sanitized, without explicit text colours of the stripped list in styles and font elements. */
export function cleanComposeHtml(html: string): string {
  if (!html.trim()) return html;
  const trimmed = sanitizeHtml(html.trim(), quotePolicy);
  // An inert document: nothing in it loads or runs while it is read.
  const doc = document.implementation.createHTMLDocument("");
  doc.body.innerHTML = `<div id="__compose_root">${trimmed}</div>`;
  const root = doc.getElementById("__compose_root");
  if (!root) return html;
  for (const element of [root, ...root.querySelectorAll("*")]) {
    cleanStyle(element);
    if (element.tagName === "FONT" && isStrippedColor(element.getAttribute("color"))) element.removeAttribute("color");
  }
  return root.innerHTML;
}
