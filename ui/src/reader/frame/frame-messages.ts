// What the page makes of a message posted to it: only its own frame's height reports and link
// requests count.

export const startHeight = 480;
export const smallestHeight = 160;
/**
 * The tallest frame the page makes. The engine lays out at most 2^25 pixels (its layout unit's
 * range), and the pane must still place what stands below the frame, so a frame stops at half of
 * that; the frame script lets its body scroll past this height (email-frame.js holds the same).
 */
export const largestHeight = 16_777_216;
export const frameFallbackDelay = 1200;
export const frameBottomGap = 12;
const smallestFallbackSpace = 200;

export type FrameEffect =
  { kind: "height"; height: number; shown: number } | { kind: "taken"; shown: number } | { kind: "open"; url: string };

/** The effect of a posted message's data on the frame with this id, or null when it has none. */
export function frameMessageEffect(data: unknown, frameId: string): FrameEffect | null {
  if (!data || typeof data !== "object") return null;
  const message = data as { type?: unknown; frameId?: unknown; height?: unknown; shown?: unknown; url?: unknown };
  if (message.frameId !== frameId) return null;
  if (message.type === "mailorvanta-email-height") {
    // A report names the body it measured: one still on its way from an earlier body is told apart.
    if (typeof message.height !== "number" || !Number.isInteger(message.shown)) return null;
    const whole = Math.ceil(message.height);
    // Infinity and NaN are numbers too; neither is a height.
    if (!Number.isFinite(whole) || whole <= 0) return null;
    return {
      kind: "height",
      height: Math.min(largestHeight, Math.max(smallestHeight, whole)),
      shown: message.shown as number,
    };
  }
  // The running script took a body of a known height: it writes it in its next animation frame.
  if (message.type === "mailorvanta-email-taken") {
    return Number.isInteger(message.shown) ? { kind: "taken", shown: message.shown as number } : null;
  }
  if (message.type === "mailorvanta-open-url" && typeof message.url === "string") {
    return { kind: "open", url: message.url };
  }
  return null;
}

/**
 * The height that fills what is left of the reading pane's scrolling region below the frame,
 * or null when there is no region or too little space for it to help.
 */
export function fallbackHeight(frame: Element): number | null {
  const region = frame.closest(".scroll-y");
  if (!region) return null;
  const offset = frame.getBoundingClientRect().top - region.getBoundingClientRect().top;
  const space = region.clientHeight - offset - frameBottomGap;
  return space > smallestFallbackSpace ? Math.floor(space) : null;
}

/**
 * The width a frame's measured height holds for: the reading pane's scrolling region with its
 * scroll bar, or the frame's own where there is no region. A body shown again in a region this
 * wide takes the same scroll bar, the same frame width and so the same height; the frame's own
 * width would differ by the scroll bar between a long message and a short one.
 */
export function measuredWidth(frame: HTMLElement): number {
  const region = frame.closest<HTMLElement>(".scroll-y");
  return region ? region.offsetWidth : frame.clientWidth;
}
