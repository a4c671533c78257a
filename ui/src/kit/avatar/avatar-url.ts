// Where a sender's public picture is asked for: the digest of the normalised address.
import { avatarOrigin } from "../../page/build-settings";
import { md5Hex } from "./md5";

/** The lookup key of an address: trimmed and lower-cased; null when nothing is left. */
export function avatarKey(address: string | null | undefined): string | null {
  const key = (address ?? "").trim().toLowerCase();
  return key || null;
}

/** The picture URL for a key: not-found instead of a stand-in picture, 80 pixels. */
export function avatarUrl(key: string, origin: string = avatarOrigin): string {
  return `${origin}/avatar/${md5Hex(key)}?d=404&s=80`;
}
