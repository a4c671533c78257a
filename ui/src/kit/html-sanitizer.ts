// Message HTML is written by strangers. Wherever a copy of it enters the app's own document
// (a printed copy, a quoted reply, a draft loaded into the editor) it passes through here first.
// The e-mail frame is the other path: it shows the message in a sandbox and needs none of this.
import createDOMPurify, { type Config, type DOMPurify } from "dompurify";

// Elements removed together with everything inside them: they run code, load documents,
// submit data, change the page's base or policy, or (svg, math, template) parse by other rules.
const activeElements = [
  "script",
  "iframe",
  "object",
  "embed",
  "applet",
  "form",
  "input",
  "button",
  "textarea",
  "select",
  "frame",
  "frameset",
  "base",
  "link",
  "meta",
  "svg",
  "math",
  "template",
  "noscript",
  "noembed",
  "noframes",
  "xmp",
  "plaintext",
];

const linkSchemes = new Set(["http", "https", "mailto", "tel", "sms", "cid", "ftp", "ftps"]);
const pictureSchemes = new Set(["http", "https", "cid"]);
const urlAttributes = new Set(["href", "action", "cite", "src", "background"]);
const pictureAttributes = new Set(["src", "background"]);
const schemeOf = /^([a-z][a-z0-9+.-]*):/i;

/** Whether a URL attribute may stay: relative values do, and absolute ones with a harmless scheme. */
export function acceptsUrl(attribute: string, value: string): boolean {
  // Browsers ignore control characters and spaces inside a scheme ("java\tscript:").
  const compact = value.replace(/[\u0000-\u0020\u007f]/g, "");
  const scheme = schemeOf.exec(compact)?.[1]?.toLowerCase();
  if (!scheme) return true;
  if (pictureAttributes.has(attribute)) {
    return pictureSchemes.has(scheme) || /^data:image\//i.test(compact);
  }
  return linkSchemes.has(scheme);
}

export interface HtmlPolicy {
  /** Printing keeps the message's style elements (they are moved under a print-only rule); quoting drops them. */
  readonly keepStyleElements: boolean;
  /**
   * HTML that lives in the app's own editor (a quote, a draft, a paste, the outgoing message) may
   * not lay itself over the app: inline styles lose what places a box outside the flow.
   */
  readonly confineLayout: boolean;
}

export const printPolicy: HtmlPolicy = { keepStyleElements: true, confineLayout: false };
export const quotePolicy: HtmlPolicy = { keepStyleElements: false, confineLayout: true };

const inFlowPositions = new Set(["", "static", "relative"]);
const negativeLength = /(?:^|[\s(,])-\s*[\d.]/;

/** Whether a declaration could take its box out of the quote, over the app. */
function escapesFlow(property: string, value: string): boolean {
  if (property === "position") return !inFlowPositions.has(value.trim().toLowerCase());
  if (property === "z-index") return true;
  return property.startsWith("margin") && negativeLength.test(value);
}

let styleScratch: HTMLElement | null = null;

/**
 * The inline style without the declarations that escape the flow. The engine parses the style,
 * so what is judged is what it would apply (escapes and comments in names included), and the
 * result is its own serialization of what is left.
 */
export function confinedStyle(style: string): string {
  styleScratch ??= document.implementation.createHTMLDocument("").createElement("div");
  styleScratch.setAttribute("style", style);
  const declarations = styleScratch.style;
  const escaping = Array.from({ length: declarations.length }, (_, index) => declarations.item(index)).filter(
    (property) => escapesFlow(property, declarations.getPropertyValue(property)),
  );
  if (escaping.length === 0) return style;
  for (const property of escaping) declarations.removeProperty(property);
  return declarations.cssText;
}

function configFor(policy: HtmlPolicy): Config {
  const forbidden = policy.keepStyleElements ? activeElements : [...activeElements, "style", "title"];
  return {
    FORBID_TAGS: forbidden,
    // By default the content of a removed form or button stays; nothing of these may.
    ADD_FORBID_CONTENTS: forbidden,
    FORBID_ATTR: ["srcdoc", "ping", "formaction"],
    // A message that starts with <style> would otherwise lose it to the parsed head.
    FORCE_BODY: true,
    // Ids and names from the message are prefixed, so they never shadow the app's own elements
    // or properties of `document` and `window`.
    SANITIZE_NAMED_PROPS: true,
    // The scheme rules live in the hook; this only keeps the sanitizer from judging again.
    ALLOWED_URI_REGEXP: /^(?:(?:https?|mailto|tel|sms|cid|ftps?):|[^a-z]|[a-z+.-]+(?:[^a-z+.\-:]|$))/i,
  };
}

const instances = new Map<HtmlPolicy, DOMPurify>();

function instanceFor(policy: HtmlPolicy): DOMPurify {
  let purifier = instances.get(policy);
  if (!purifier) {
    purifier = createDOMPurify(window);
    purifier.setConfig(configFor(policy));
    purifier.addHook("uponSanitizeAttribute", (_node, data) => {
      if (policy.confineLayout && data.attrName === "style") {
        data.attrValue = confinedStyle(data.attrValue);
        if (!data.attrValue.trim()) data.keepAttr = false;
        return;
      }
      if (!urlAttributes.has(data.attrName)) return;
      if (!acceptsUrl(data.attrName, data.attrValue)) data.keepAttr = false;
      // The sanitizer would judge data: pictures again and drop them.
      else if (pictureAttributes.has(data.attrName)) data.forceKeepAttr = true;
    });
    instances.set(policy, purifier);
  }
  return purifier;
}

/** The message HTML with nothing left that runs, loads a document, submits or clobbers. */
export function sanitizeHtml(html: string, policy: HtmlPolicy): string {
  if (!html) return "";
  return instanceFor(policy).sanitize(html);
}
