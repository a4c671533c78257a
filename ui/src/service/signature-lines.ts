// A stored signature as the text the user reads and edits. The service may keep the profile
// signature as markup (written by a rich editor elsewhere), while the composer and the saved
// signatures take plain text, so the profile page and a new message show the lines it draws.

const markup = /<\/?[a-z][a-z0-9-]*(\s[^<>]*)?\/?>/i;

const blockElements = new Set([
  "address",
  "article",
  "blockquote",
  "dd",
  "div",
  "dl",
  "dt",
  "figure",
  "footer",
  "h1",
  "h2",
  "h3",
  "h4",
  "h5",
  "h6",
  "header",
  "hr",
  "li",
  "ol",
  "p",
  "pre",
  "section",
  "table",
  "tr",
  "ul",
]);

// Their content is never drawn as text.
const unshownElements = new Set(["head", "noscript", "script", "style", "template", "title"]);

/** Whether a stored signature is markup rather than plain text. */
export const isSignatureMarkup = (stored: string): boolean => markup.test(stored);

/**
 * The lines a stored signature shows: plain text as it is; markup with its line breaks and blocks as
 * line feeds, runs of white space as one blank, entities decoded, and nothing of images or scripts.
 */
export function signatureText(stored: string): string {
  if (!isSignatureMarkup(stored)) return stored;
  // A parsed document of its own is inert: it runs no script and loads no image.
  const body = new DOMParser().parseFromString(stored, "text/html").body;
  let text = "";
  const atLineStart = () => text === "" || text.endsWith("\n");
  const endLine = () => {
    if (!atLineStart()) text += "\n";
  };

  const visit = (node: Node, preformatted: boolean): void => {
    if (node.nodeType === Node.TEXT_NODE) {
      const data = (node.nodeValue ?? "").replace(/\u00a0/g, " ");
      if (preformatted) {
        text += data;
        return;
      }
      const collapsed = data.replace(/\s+/g, " ");
      text += atLineStart() ? collapsed.trimStart() : collapsed;
      return;
    }
    if (!(node instanceof Element)) return;
    const name = node.localName;
    if (unshownElements.has(name)) return;
    if (name === "br") {
      text += "\n";
      return;
    }
    const block = blockElements.has(name);
    if (block) endLine();
    node.childNodes.forEach((child) => visit(child, preformatted || name === "pre"));
    if (block) endLine();
  };
  visit(body, false);

  const lines = text.split("\n").map((line) => line.trimEnd());
  while (lines.length > 0 && lines[lines.length - 1] === "") lines.pop();
  while (lines.length > 0 && lines[0] === "") lines.shift();
  return lines.join("\n");
}
