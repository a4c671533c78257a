// The document each message frame shows: the body inside a wrapper the frame script measures,
// the frame's own styles, and a policy of its own that admits the frame script and nothing else.
import { escapeHtml } from "../../kit/mail-text";
import type { FrameStyle } from "./frame-style";

export const frameScriptPath = "/email-frame.js";

/** The frame script's address on the page's own origin (built from the page's URL, which also
 * holds on a custom scheme, where joining the origin text would not). */
export function frameScriptUrl(pageUrl: string = window.location.href): string {
  return new URL(frameScriptPath, pageUrl).href;
}

/** A new frame id: "emf-", random base-36 digits and the time in base 36. */
export function newFrameId(): string {
  return `emf-${Math.random().toString(36).slice(2)}${Date.now().toString(36)}`;
}

/**
 * The body as the HTML parser repairs it, so that a stray closing tag cannot end the wrapper
 * early and leave the rest of the message unmeasured. Parsing happens in an inert document:
 * nothing in it runs or loads. Style sheets the parser puts in the head are kept in front.
 */
export function normalizeBody(html: string): string {
  if (!html) return "";
  const parsed = new DOMParser().parseFromString(html, "text/html");
  const styles = [...parsed.head.querySelectorAll("style")].map((element) => element.outerHTML).join("");
  return styles + parsed.body.innerHTML;
}

const fontList =
  "'Inter', ui-sans-serif, system-ui, -apple-system, BlinkMacSystemFont, 'Segoe UI', Helvetica, Arial, sans-serif";

export interface FrameDocumentInput {
  style: FrameStyle;
  frameId: string;
  scriptUrl: string;
  scrollFallback: boolean;
}

export function buildFrameDocument({ style, frameId, scriptUrl, scrollFallback }: FrameDocumentInput): string {
  const { background, color, accent, muted, colorScheme } = style;
  const css = [
    `html{margin:0;padding:0;background:${background};color-scheme:${colorScheme}}`,
    `body{margin:0;padding:0;background:${background};color:${color};color-scheme:${colorScheme};` +
      `font-size:14.6px;line-height:1.5;font-family:${fontList};overflow-x:auto;` +
      `overflow-y:${scrollFallback ? "auto" : "hidden"};user-select:text;-webkit-user-select:text}`,
    `a{color:${accent}}`,
    ".plain-text-email{white-space:pre-wrap;word-wrap:break-word}",
    `.email-signature,.sig-separator{color:${muted}}`,
    "img{border:0;max-width:100%}",
  ].join("");
  // The inherited policy admits every script of the local origin, so a message could load one of
  // the program's own; this policy narrows the frame to its script alone.
  const policy = `script-src ${scriptUrl}`;
  return (
    "<!DOCTYPE html><html><head>" +
    '<meta charset="utf-8">' +
    `<meta http-equiv="Content-Security-Policy" content="${escapeHtml(policy)}">` +
    '<meta name="viewport" content="width=device-width, initial-scale=1">' +
    `<meta name="color-scheme" content="${colorScheme}">` +
    '<base target="_blank">' +
    `<style>${css}</style>` +
    "</head><body>" +
    `<div id="mo-wrap" data-frame-id="${escapeHtml(frameId)}">${normalizeBody(style.bodyHtml)}</div>` +
    `<script src="${escapeHtml(scriptUrl)}"></script>` +
    "</body></html>"
  );
}
