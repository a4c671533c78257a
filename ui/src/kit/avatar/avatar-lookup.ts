// Public pictures, looked up once per address for the page's life: hits and misses are both kept,
// and callers asking for the same address while a lookup runs share it.
import { avatarUrl } from "./avatar-url";

/** Loads a URL as an image: true when it loads, false when it fails. */
export type ImageProbe = (url: string) => Promise<boolean>;

export const probeImage: ImageProbe = (url) =>
  new Promise((resolve) => {
    const image = new Image();
    image.onload = () => resolve(true);
    image.onerror = () => resolve(false);
    image.src = url;
  });

export interface AvatarLookup {
  /** The answer already known for a key: a URL, null for no picture, undefined when never asked. */
  cached(key: string): string | null | undefined;
  /** The picture URL of a key, or null; one image load per key, ever. */
  lookup(key: string): Promise<string | null>;
}

export function createAvatarLookup(
  probe: ImageProbe = probeImage,
  urlOf: (key: string) => string = avatarUrl,
): AvatarLookup {
  const answered = new Map<string, string | null>();
  const inFlight = new Map<string, Promise<string | null>>();
  return {
    cached: (key) => answered.get(key),
    lookup(key) {
      if (answered.has(key)) return Promise.resolve(answered.get(key)!);
      const pending = inFlight.get(key);
      if (pending) return pending;
      const url = urlOf(key);
      const answer = probe(url)
        .catch(() => false)
        .then((loaded) => {
          const picture = loaded ? url : null;
          answered.set(key, picture);
          inFlight.delete(key);
          return picture;
        });
      inFlight.set(key, answer);
      return answer;
    },
  };
}

/** The one lookup every row and the reader share. */
export const avatarLookup: AvatarLookup = createAvatarLookup();
