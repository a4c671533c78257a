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

/** SVG elements whose reference outside the message is a link or a picture, both allowed. */
const svgLinksAndPictures = new Set(["a", "image", "feimage"]);
const svgNamespace = "http://www.w3.org/2000/svg";

function isReferenceName(name: string | null): boolean {
  const lower = name?.trim().toLowerCase();
  return lower === "href" || lower === "xlink:href";
}

/**
 * Any other SVG reference (a "use", a gradient or pattern taken from another file) loads the file
 * it names; one inside the message ("#id") stays. An animation could set such a reference later,
 * so animations of a reference go too.
 */
function removeOutsideSvgReferences(root: Element): void {
  for (const element of root.querySelectorAll("svg, svg *")) {
    if (element.namespaceURI !== svgNamespace) continue;
    const name = element.localName.toLowerCase();
    if ((name === "set" || name === "animate") && isReferenceName(element.getAttribute("attributeName"))) {
      element.remove();
      continue;
    }
    if (svgLinksAndPictures.has(name)) continue;
    for (const attribute of ["href", "xlink:href"]) {
      const value = element.getAttribute(attribute);
      if (value !== null && !value.trim().startsWith("#")) element.removeAttribute(attribute);
    }
  }
}

/** Removes the outbound markup from `root` (an element of an inert document) in place. */
export function removeOutboundMarkup(root: Element): void {
  for (const element of root.querySelectorAll(outboundElements)) element.remove();
  for (const element of root.querySelectorAll("[ping]")) element.removeAttribute("ping");
  removeOutsideSvgReferences(root);
}
