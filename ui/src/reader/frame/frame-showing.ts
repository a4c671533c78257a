// Which body a message frame shows and how it got there. The frame is made once with a document
// built around its first body. Once that document's script has reported, the script is known to
// run, and each later body goes to it as a message, written into the same document: no new
// document is fetched, parsed and laid out before the body can paint, and none is left behind.
// A frame whose script has not reported (yet, or ever) gets a new document for a new body, so a
// message always shows even where the script never runs.
import { startHeight } from "./frame-messages";
import type { FrameContent } from "./frame-document";

export interface FrameShowing {
  body: FrameContent;
  /** The number of the body among all the frame was given; the frame's reports name it. */
  shown: number;
  /** The document the frame element holds (its srcdoc). */
  document: string;
  /** The body went to the running script; until the script reports it, the frame paints the last one. */
  handedOver: boolean;
  /**
   * The height a handed-over body measured when it was shown before, at the same width: the
   * frame shows it at that height once the script has taken it, before the script measures.
   */
  knownHeight: number | null;
  /** A report for the frame's current document came: its script runs and takes the next body. */
  scriptRuns: boolean;
  height: number;
  reported: boolean;
  /** The fallback delay has passed without a report. */
  fallbackDue: boolean;
}

/** The frame document for a body and its number (buildFrameDocument with the frame's own id, script and policy). */
export type BuildDocument = (body: FrameContent, shown: number) => string;

const unmeasured = { height: startHeight, reported: false, fallbackDue: false };

export const firstShowing = (body: FrameContent, build: BuildDocument): FrameShowing => ({
  body,
  shown: 0,
  document: build(body, 0),
  handedOver: false,
  knownHeight: null,
  scriptRuns: false,
  ...unmeasured,
});

const sameBody = (a: FrameContent, b: FrameContent) =>
  a.css === b.css &&
  a.colorScheme === b.colorScheme &&
  a.bodyStyle === b.bodyStyle &&
  a.bodyClass === b.bodyClass &&
  a.bodyDir === b.bodyDir &&
  a.content === b.content;

/**
 * The frame taken to another body; the same state for the body it already has. `knownHeight` is
 * the height the body measured before at the same width, when it did.
 */
export function showBody(
  state: FrameShowing,
  body: FrameContent,
  build: BuildDocument,
  knownHeight: number | null = null,
): FrameShowing {
  if (sameBody(state.body, body)) return state;
  const shown = state.shown + 1;
  // A new body starts again from the start height, before its first report.
  if (state.scriptRuns) return { ...state, body, shown, handedOver: true, knownHeight, ...unmeasured };
  return { ...state, body, shown, document: build(body, shown), handedOver: false, knownHeight: null, ...unmeasured };
}

/**
 * The script took body number `shown` and writes it in the animation frame of the next
 * rendering: a body of a known height shows now, at that height, so that rendering paints it;
 * the script's report just after only confirms it. Any other body waits for its report.
 */
export function takeTaken(state: FrameShowing, shown: number): FrameShowing {
  if (shown !== state.shown || !state.handedOver || state.knownHeight === null) return state;
  return { ...state, height: state.knownHeight, reported: true, handedOver: false };
}

/** A height the frame reported for body number `shown`; a report about an earlier body changes nothing. */
export function takeReport(state: FrameShowing, height: number, shown: number): FrameShowing {
  if (shown !== state.shown) return state;
  // The script reports the same height over and over as the body settles: nothing to draw again.
  if (state.reported && state.height === height) return state;
  return { ...state, height, reported: true, scriptRuns: true, handedOver: false, knownHeight: null };
}

/**
 * A body handed over stays out of sight until its report, however late, so the frame never
 * paints the last message under this one's header.
 */
export const hidesFrame = (state: FrameShowing): boolean => state.handedOver;
