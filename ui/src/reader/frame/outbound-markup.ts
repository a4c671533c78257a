// Markup of a message that would reach out by itself when the message is shown, other than its
// pictures. The frame's policy refuses what it governs; this pass takes away what a policy does
// not govern (connection hints, a refresh, a base address) and, as a second wall, what it does.

/** Elements that load, run, navigate or connect, removed with everything inside them. */
const outboundElements = [
  "script",
  "link",
  "meta",
  "base",
  "iframe",
  "frame",
  "frameset",
  "object",
  "embed",
  "applet",
  "portal",
  "video",
  "audio",
  "track",
  // Never shown in a frame that runs scripts, where it is read as text instead: what the inert
  // parse made of its inside could come out as markup there.
  "noscript",
  // An SVG font names its file in a font-face-uri inside it.
  "font-face",
].join(",");

/** An SVG "use" of something outside the message loads the file it names. */
function isInDocumentReference(value: string): boolean {
  return value.trim().startsWith("#");
}

/** Removes the outbound markup from `root` (an element of an inert document) in place. */
export function removeOutboundMarkup(root: Element): void {
  for (const element of root.querySelectorAll(outboundElements)) element.remove();
  for (const element of root.querySelectorAll("[ping]")) element.removeAttribute("ping");
  for (const element of root.querySelectorAll("use")) {
    for (const name of ["href", "xlink:href"]) {
      const value = element.getAttribute(name);
      if (value !== null && !isInDocumentReference(value)) element.removeAttribute(name);
    }
  }
}
