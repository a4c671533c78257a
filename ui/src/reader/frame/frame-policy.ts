// The message frame's own content security policy. The engine does not carry the page's policy
// into a sandboxed inline frame that declares one of its own, so this one has to say everything:
// pictures may come from where the page allows them, and nothing else of a message reaches out
// (no style sheet, font, media, frame, plug-in, connection or base address of its own).

export interface FramePolicyInput {
  /** The frame script's address, the one script the frame runs. */
  scriptUrl: string;
  /** The page's own URL: its origin serves the program's pictures. */
  pageUrl: string;
  /** The mail service's origin, which serves the pictures of the messages it keeps. */
  serviceOrigin: string;
}

/** The origin of a URL as a source expression; a custom scheme's origin has no text of its own. */
function originSource(url: string): string {
  return new URL("/", url).href;
}

export function framePolicy({ scriptUrl, pageUrl, serviceOrigin }: FramePolicyInput): string {
  const pictures = ["https:", "data:", "blob:", originSource(pageUrl)];
  if (serviceOrigin) pictures.push(originSource(serviceOrigin));
  return [
    "default-src 'none'",
    `script-src ${scriptUrl}`,
    // Inline style elements and attributes only: an @import or a linked sheet names a host.
    "style-src 'unsafe-inline'",
    `img-src ${[...new Set(pictures)].join(" ")}`,
    // A font written into the message itself reaches nowhere.
    "font-src data:",
    "base-uri 'none'",
    "form-action 'none'",
  ].join("; ");
}
