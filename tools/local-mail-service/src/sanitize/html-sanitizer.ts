// The service's "safe" rendering of message HTML: an allow-list rewrite. Every tag that is kept is
// written out again from its parsed name and attributes, so nothing of the original markup passes
// through unparsed; text outside tags has its stray angle brackets escaped.

const KEPT_TAGS = new Set([
  "a",
  "abbr",
  "address",
  "b",
  "big",
  "blockquote",
  "br",
  "caption",
  "center",
  "cite",
  "code",
  "col",
  "colgroup",
  "dd",
  "del",
  "div",
  "dl",
  "dt",
  "em",
  "font",
  "h1",
  "h2",
  "h3",
  "h4",
  "h5",
  "h6",
  "hr",
  "i",
  "img",
  "ins",
  "kbd",
  "li",
  "mark",
  "ol",
  "p",
  "pre",
  "q",
  "s",
  "small",
  "span",
  "strike",
  "strong",
  "style",
  "sub",
  "sup",
  "table",
  "tbody",
  "td",
  "tfoot",
  "th",
  "thead",
  "tr",
  "tt",
  "u",
  "ul",
]);

/** Elements dropped together with everything inside them. */
const DROPPED_WITH_CONTENT = new Set([
  "script",
  "iframe",
  "frame",
  "frameset",
  "object",
  "embed",
  "applet",
  "noscript",
  "noembed",
  "noframes",
  "template",
  "svg",
  "math",
  "title",
  "xmp",
  "plaintext",
  "textarea",
  "select",
  "button",
  "video",
  "audio",
  "canvas",
  "head",
]);

const VOID_TAGS = new Set(["br", "col", "hr", "img"]);

const KEPT_ATTRIBUTES = new Set([
  "align",
  "alt",
  "bgcolor",
  "border",
  "cellpadding",
  "cellspacing",
  "class",
  "color",
  "colspan",
  "dir",
  "face",
  "height",
  "hspace",
  "lang",
  "rowspan",
  "size",
  "start",
  "style",
  "title",
  "type",
  "valign",
  "vspace",
  "width",
  "href",
  "src",
]);

const LINK_SCHEMES = new Set(["http:", "https:", "mailto:", "tel:"]);
const IMAGE_SCHEMES = new Set(["http:", "https:", "cid:"]);
const SAFE_DATA_IMAGE = /^data:image\/(?:png|gif|jpe?g|webp);base64,[a-z0-9+/=\s]+$/i;
const UNSAFE_CSS = /expression\s*\(|javascript:|vbscript:|behavior\s*:|-moz-binding|@import|\\|<\/?\s*style/i;

export function sanitizeHtml(html: string): string {
  let out = "";
  let i = 0;
  while (i < html.length) {
    const lt = html.indexOf("<", i);
    if (lt < 0) {
      out += escapeText(html.slice(i));
      break;
    }
    out += escapeText(html.slice(i, lt));
    i = lt;
    if (html.startsWith("<!--", i)) {
      const end = html.indexOf("-->", i + 4);
      i = end < 0 ? html.length : end + 3;
      continue;
    }
    if (html.startsWith("<!", i) || html.startsWith("<?", i)) {
      const end = html.indexOf(">", i);
      i = end < 0 ? html.length : end + 1;
      continue;
    }
    const tag = readTag(html, i);
    if (!tag) {
      out += "&lt;";
      i += 1;
      continue;
    }
    i = tag.end;
    if (tag.closing) {
      if (KEPT_TAGS.has(tag.name) && !VOID_TAGS.has(tag.name)) out += `</${tag.name}>`;
      continue;
    }
    if (DROPPED_WITH_CONTENT.has(tag.name)) {
      if (!tag.selfClosing) i = skipPast(html, i, tag.name);
      continue;
    }
    if (tag.name === "style") {
      const close = findClose(html, i, "style");
      const css = html.slice(i, close.start);
      i = close.end;
      if (!UNSAFE_CSS.test(decodeEntities(css))) out += `<style>${css.replace(/</g, "")}</style>`;
      continue;
    }
    if (!KEPT_TAGS.has(tag.name)) continue;
    out += `<${tag.name}${writeAttributes(tag.name, tag.attributes)}>`;
  }
  return out;
}

interface ParsedTag {
  name: string;
  closing: boolean;
  selfClosing: boolean;
  attributes: Array<[string, string]>;
  end: number;
}

const TAG_START = /^<(\/?)([a-zA-Z][a-zA-Z0-9-]*)/;
const ATTRIBUTE = /^[\s/]*([^\s"'>/=]+)(?:\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s>]+)))?/;

function readTag(html: string, start: number): ParsedTag | undefined {
  const head = TAG_START.exec(html.slice(start, start + 64));
  if (!head) return undefined;
  let i = start + head[0].length;
  const attributes: Array<[string, string]> = [];
  for (;;) {
    const rest = html.slice(i);
    const close = /^[\s/]*(\/?)>/.exec(rest);
    if (close) {
      return {
        name: (head[2] as string).toLowerCase(),
        closing: head[1] === "/",
        selfClosing: close[1] === "/",
        attributes,
        end: i + close[0].length,
      };
    }
    if (rest === "") {
      // An unterminated tag swallows the rest of the document, as a browser would.
      return {
        name: (head[2] as string).toLowerCase(),
        closing: head[1] === "/",
        selfClosing: false,
        attributes,
        end: html.length,
      };
    }
    const attr = ATTRIBUTE.exec(rest);
    if (!attr) {
      i += 1; // a stray quote or "=" between attributes
      continue;
    }
    attributes.push([(attr[1] as string).toLowerCase(), decodeEntities(attr[2] ?? attr[3] ?? attr[4] ?? "")]);
    i += attr[0].length;
  }
}

function findClose(html: string, from: number, name: string): { start: number; end: number } {
  const pattern = new RegExp(`</${name}[\\s/>]`, "ig");
  pattern.lastIndex = from;
  const found = pattern.exec(html);
  if (!found) return { start: html.length, end: html.length };
  const gt = html.indexOf(">", found.index);
  return { start: found.index, end: gt < 0 ? html.length : gt + 1 };
}

function skipPast(html: string, from: number, name: string): number {
  return findClose(html, from, name).end;
}

function writeAttributes(tag: string, attributes: Array<[string, string]>): string {
  let out = "";
  const seen = new Set<string>();
  for (const [name, value] of attributes) {
    if (!KEPT_ATTRIBUTES.has(name) || seen.has(name)) continue;
    seen.add(name);
    let kept: string | undefined = value;
    if (name === "href") kept = tag === "a" ? safeUrl(value, LINK_SCHEMES, true) : undefined;
    else if (name === "src") kept = tag === "img" ? safeImageSource(value) : undefined;
    else if (name === "style") kept = UNSAFE_CSS.test(value) ? undefined : value;
    if (kept === undefined) continue;
    out += ` ${name}="${escapeAttribute(kept)}"`;
  }
  return out;
}

/** The URL when its scheme is allowed (or it is relative / a fragment), else undefined. */
function safeUrl(value: string, schemes: Set<string>, allowFragment: boolean): string | undefined {
  // Browsers ignore control characters and blanks inside a scheme ("java\tscript:").
  const compact = value.replace(/[\u0000-\u0020\u007f-\u009f]/g, "");
  if (compact === "") return undefined;
  if (allowFragment && compact.startsWith("#")) return value.trim();
  const scheme = /^([a-z][a-z0-9+.-]*):/i.exec(compact);
  if (!scheme) return compact.startsWith("//") ? value.trim() : undefined;
  return schemes.has((scheme[1] as string).toLowerCase() + ":") ? value.trim() : undefined;
}

function safeImageSource(value: string): string | undefined {
  const trimmed = value.trim();
  if (SAFE_DATA_IMAGE.test(trimmed)) return trimmed;
  return safeUrl(value, IMAGE_SCHEMES, false);
}

const NAMED_ENTITIES: Record<string, string> = {
  amp: "&",
  lt: "<",
  gt: ">",
  quot: '"',
  apos: "'",
  nbsp: "\u00a0",
  colon: ":",
  tab: "\t",
  newline: "\n",
};

export function decodeEntities(text: string): string {
  return text.replace(/&(#x[0-9a-f]+|#\d+|[a-z]+);?/gi, (whole, body: string) => {
    if (body[0] === "#") {
      const code = body[1] === "x" || body[1] === "X" ? parseInt(body.slice(2), 16) : parseInt(body.slice(1), 10);
      return Number.isFinite(code) && code > 0 && code <= 0x10ffff ? String.fromCodePoint(code) : "";
    }
    return NAMED_ENTITIES[body.toLowerCase()] ?? whole;
  });
}

function escapeText(text: string): string {
  return text.replace(/</g, "&lt;").replace(/>/g, "&gt;");
}

function escapeAttribute(value: string): string {
  return value.replace(/&/g, "&amp;").replace(/"/g, "&quot;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
}
