import { setItemMakingRoom } from "../cache/storage-room";
import { deviceIdStorageKey } from "./storage-keys";

const base36Digits = "0123456789abcdefghijklmnopqrstuvwxyz";

function randomBase36(length: number): string {
  const bytes = crypto.getRandomValues(new Uint8Array(length));
  return Array.from(bytes, (byte) => base36Digits[byte % 36]).join("");
}

/** The installation's id, made at the first sign-in and kept for good (sign-out leaves it). */
export function getDeviceId(): string {
  const stored = localStorage.getItem(deviceIdStorageKey);
  if (stored) return stored;
  const made = `orvanta-desktop-${Date.now().toString(36)}-${randomBase36(10)}`;
  setItemMakingRoom(deviceIdStorageKey, made);
  return made;
}
