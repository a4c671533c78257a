// The document a message frame is made with: the body inside a wrapper the frame script measures,
// the frame's own styles, and its policy ahead of everything the message brings. Later bodies go
// to the running frame script as a message of the same parts, which it writes into this document.
import { escapeHtml } from "../../kit/mail-text";
import type { FrameStyle } from "./frame-style";
import { readMessageBody } from "./message-body";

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

const fontList =
  "'Inter', ui-sans-serif, system-ui, -apple-system, BlinkMacSystemFont, 'Segoe UI', Helvetica, Arial, sans-serif";

/** The message body element's own attributes, written onto the frame's body. */
function bodyAttributes({ bodyStyle, bodyClass, bodyDir }: FrameContent): string {
  const attributes: [string, string][] = [
    ["style", bodyStyle],
    ["class", bodyClass],
    ["dir", bodyDir],
  ];
  return attributes
    .filter(([, value]) => value !== "")
    .map(([name, value]) => ` ${name}="${escapeHtml(value)}"`)
    .join("");
}

/** The class the frame script gives the document element once the frame follows its reports. */
export const fittedClass = "mo-fitted";

/**
 * What the frame shows of one body, the same whether it is written into a new document or handed
 * to the running frame script: the frame's style sheet, its body's attributes and the content.
 */
export interface FrameContent {
  css: string;
  colorScheme: "light" | "dark";
  bodyStyle: string;
  bodyClass: string;
  bodyDir: string;
  content: string;
}

export function frameContent(style: FrameStyle): FrameContent {
  const { background, color, accent, muted, colorScheme } = style;
  const message = readMessageBody(style.bodyHtml);
  // A body that paints itself lends its background to the whole frame, as in any browser; the
  // document element then has none of its own to cover it.
  const rootBackground = message.bodyStyle ? "" : `background:${background};`;
  const css = [
    `html{margin:0;padding:0;${rootBackground}color-scheme:${colorScheme}}`,
    `body{margin:0;padding:0;background:${background};color:${color};color-scheme:${colorScheme};` +
      `font-size:14.6px;line-height:1.5;font-family:${fontList};user-select:text;-webkit-user-select:text}`,
    // Whatever height or overflow the message's own <body> style carried over asks for, the body
    // scrolls only while the frame script does not size the frame to the message: when it never
    // ran, or the message is taller than any frame. Decided inside the document, so no frame is
    // ever rebuilt (and its pictures fetched again) for it.
    "body{height:auto!important;max-height:none!important;overflow-x:auto!important;overflow-y:auto!important}",
    `html.${fittedClass} body{overflow-y:hidden!important}`,
    // A formatting context of its own: the first and last block's margins and floated layouts
    // stay inside the wrapper, so its height is the whole message's.
    "#mo-wrap{display:flow-root;overflow-wrap:break-word}",
    // A wide block of preformatted text scrolls in itself, and so does the box the frame script
    // puts around a wide table or <pre>. The box claims no width of its own (so a layout table
    // around it is not stretched by what it holds) and takes its container's.
    "pre{max-width:100%;overflow-x:auto}",
    ".mo-scroll-x{width:0;min-width:100%;overflow-x:auto}",
    `a{color:${accent}}`,
    message.linkColor ? `a:link{color:${message.linkColor}}` : "",
    ".plain-text-email{white-space:pre-wrap;word-wrap:break-word}",
    `.email-signature,.sig-separator{color:${muted}}`,
    "img{border:0;max-width:100%}",
  ].join("");
  return {
    css,
    colorScheme,
    bodyStyle: message.bodyStyle,
    bodyClass: message.bodyClass,
    bodyDir: message.bodyDir,
    content: message.content,
  };
}

export interface FrameDocumentInput {
  body: FrameContent;
  frameId: string;
  /** The number of the body the document is built for; the frame's reports carry it. */
  shown: number;
  scriptUrl: string;
  /** The frame's content security policy (framePolicy). */
  policy: string;
}

export function buildFrameDocument({ body, frameId, shown, scriptUrl, policy }: FrameDocumentInput): string {
  return (
    "<!DOCTYPE html><html><head>" +
    '<meta charset="utf-8">' +
    `<meta http-equiv="Content-Security-Policy" content="${escapeHtml(policy)}">` +
    '<meta name="viewport" content="width=device-width, initial-scale=1">' +
    `<meta name="color-scheme" content="${body.colorScheme}">` +
    '<base target="_blank">' +
    `<style id="mo-style">${body.css}</style>` +
    `</head><body${bodyAttributes(body)}>` +
    `<div id="mo-wrap" data-frame-id="${escapeHtml(frameId)}" data-shown="${shown}">${body.content}</div>` +
    `<script src="${escapeHtml(scriptUrl)}"></script>` +
    "</body></html>"
  );
}

/** What the page posts to take the running frame to another body. */
const showType = "mailorvanta-email-show";

export interface ShowMessage extends FrameContent {
  type: typeof showType;
  frameId: string;
  shown: number;
  /**
   * The page knows the body's height and shows it as soon as the script says it took the body; the
   * script then writes and measures it in its next animation frame, with the paint, not before it.
   */
  heightKnown: boolean;
}

export const showMessage = (
  content: FrameContent,
  frameId: string,
  shown: number,
  heightKnown: boolean,
): ShowMessage => ({
  type: showType,
  frameId,
  shown,
  heightKnown,
  ...content,
});
