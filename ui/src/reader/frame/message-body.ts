// The message as the frame shows it: its body content repaired by the HTML parser and rid of
// markup that reaches out by itself, its style sheets, and what its own <body> element says
// about the page (background, text and link colours, style), which would be lost with the
// element itself.
import { removeOutboundMarkup } from "./outbound-markup";

export interface MessageBody {
  /** The style sheets of the message's head, then its body's content. */
  content: string;
  /** The style for the frame's body: the body's colour attributes as CSS, then its own style. */
  bodyStyle: string;
  bodyClass: string;
  bodyDir: string;
  /** The colour the body's link attribute gives unvisited links, checked as a CSS colour. */
  linkColor: string;
}

const emptyBody: MessageBody = { content: "", bodyStyle: "", bodyClass: "", bodyDir: "", linkColor: "" };

/** Legacy colour attributes often leave out the "#" of a hex colour, which CSS needs. */
function legacyColor(value: string): string {
  const trimmed = value.trim();
  return /^(?:[0-9a-f]{3}|[0-9a-f]{6})$/i.test(trimmed) ? `#${trimmed}` : trimmed;
}

/**
 * The CSS text of the body's colour and background attributes. The values go through a style
 * declaration of the inert document, so only what CSS accepts as a colour or a picture survives,
 * written out by the engine itself.
 */
function attributeStyle(body: HTMLElement, probe: CSSStyleDeclaration): string {
  const bgcolor = body.getAttribute("bgcolor");
  const text = body.getAttribute("text");
  const background = body.getAttribute("background");
  if (bgcolor) probe.setProperty("background-color", legacyColor(bgcolor));
  if (text) probe.setProperty("color", legacyColor(text));
  if (background) probe.setProperty("background-image", `url(${JSON.stringify(background.trim())})`);
  return probe.cssText;
}

function checkedColor(value: string | null, probe: CSSStyleDeclaration): string {
  if (!value) return "";
  probe.setProperty("color", legacyColor(value));
  const color = probe.getPropertyValue("color");
  probe.removeProperty("color");
  return color;
}

/**
 * The body as the HTML parser repairs it, so that a stray closing tag cannot end the wrapper
 * early and leave the rest of the message unmeasured. Parsing happens in an inert document:
 * nothing in it runs or loads. Style sheets the parser puts in the head are kept in front.
 */
export function readMessageBody(html: string): MessageBody {
  if (!html) return emptyBody;
  const parsed = new DOMParser().parseFromString(html, "text/html");
  const styles = [...parsed.head.querySelectorAll("style")].map((element) => element.outerHTML).join("");
  const { body } = parsed;
  removeOutboundMarkup(body);
  const probe = parsed.createElement("div").style;
  const fromAttributes = attributeStyle(body, probe);
  const own = body.getAttribute("style")?.trim() ?? "";
  return {
    content: styles + body.innerHTML,
    bodyStyle: [fromAttributes, own].filter(Boolean).join(" "),
    bodyClass: body.getAttribute("class")?.trim() ?? "",
    bodyDir: body.getAttribute("dir")?.trim() ?? "",
    linkColor: checkedColor(body.getAttribute("link"), parsed.createElement("div").style),
  };
}
