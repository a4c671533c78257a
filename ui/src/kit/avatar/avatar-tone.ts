// The colour of an initial when there is no picture: a string hash onto the avatar palette.
const avatarTones = ["p0", "p1", "p2", "p3", "p4", "p0", "p1", "p2", "p3", "p4", "p5", "p6", "p7"] as const;

export type AvatarTone = (typeof avatarTones)[number];

/**
 * h = u + (32·h wrapped to 32 bits) − h over the UTF-16 code units. Only the multiplication wraps;
 * the accumulator runs in full precision, which is why no library hash gives the same tones.
 */
export function avatarTone(text: string | null | undefined): AvatarTone {
  if (!text) return "p0";
  let h = 0;
  for (let i = 0; i < text.length; i += 1) {
    const shifted = (h * 32) | 0;
    h = text.charCodeAt(i) + shifted - h;
  }
  return avatarTones[Math.abs(h) % avatarTones.length]!;
}
