// The heights message frames measured, by body and width (measuredWidth). A body shown again at a
// width it was measured at lays out to the same height, so the frame can show it at that height as
// soon as its script has taken it, rather than hidden until the script's next measure: the
// rendering that writes the body then paints it.
import type { FrameContent } from "./frame-document";

/** Enough for a day's reading back and forth; the oldest height goes first. */
const remembered = 200;

/**
 * Two 32-bit FNV-1a sums of the body's parts, with different offsets: a short key, so that no
 * body's markup is held by the memory.
 */
export function bodyDigest(body: FrameContent): string {
  let a = 0x811c9dc5;
  let b = 0x01000193;
  for (const part of [body.css, body.colorScheme, body.bodyStyle, body.bodyClass, body.bodyDir, body.content]) {
    for (let i = 0; i < part.length; i += 1) {
      const code = part.charCodeAt(i);
      a = Math.imul(a ^ code, 0x01000193);
      b = Math.imul(b ^ code, 0x01000193) ^ (b >>> 15);
    }
    // A separator, so that moving text from one part to the next changes the sum.
    a = Math.imul(a ^ 0xffff, 0x01000193);
    b = Math.imul(b ^ 0xffff, 0x01000193);
  }
  return `${(a >>> 0).toString(36)}.${(b >>> 0).toString(36)}.${body.content.length}`;
}

export class HeightMemory {
  private readonly heights = new Map<string, number>();

  constructor(private readonly limit = remembered) {}

  remember(digest: string, width: number, height: number): void {
    const key = `${digest}@${width}`;
    this.heights.delete(key);
    this.heights.set(key, height);
    if (this.heights.size > this.limit) this.heights.delete(this.heights.keys().next().value as string);
  }

  clear(): void {
    this.heights.clear();
  }

  /** The height the body measured at this width, or null when it was never measured at it. */
  heightOf(digest: string, width: number): number | null {
    return this.heights.get(`${digest}@${width}`) ?? null;
  }
}

/** The page's one memory, shared by its frames: a message reopened in another frame counts too. */
export const frameHeights = new HeightMemory();
