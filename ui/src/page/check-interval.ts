// How often new mail is checked, in whole minutes: the watcher's interval and the mail view's own
// refresh follow the same value.
import { useSyncExternalStore } from "react";
import { readStored, writeStored } from "../base";
import { checkIntervalEvent } from "./page-events";

export const checkIntervalStorageKey = "orvanta.mail.checkIntervalMinutes";
export const checkIntervalChoices: readonly number[] = [1, 2, 3, 5, 10, 15, 30];
const defaultMinutes = 3;

/** The value set in this page's life, for when storage holds none or cannot be read. */
let remembered: number | null = null;

export function normalizeCheckInterval(value: unknown): number {
  const number = typeof value === "string" ? (value.trim() === "" ? 0 : Number(value.trim())) : Number(value);
  const rounded = Math.floor(number + 0.5);
  if (!Number.isFinite(rounded)) return defaultMinutes;
  return Math.min(30, Math.max(1, rounded));
}

export function getCheckInterval(): number {
  const stored = readStored(checkIntervalStorageKey);
  if (stored !== null) return normalizeCheckInterval(stored);
  return remembered ?? defaultMinutes;
}

export function setCheckInterval(value: number | string): number {
  const minutes = normalizeCheckInterval(value);
  remembered = minutes;
  writeStored(checkIntervalStorageKey, String(minutes));
  window.dispatchEvent(new CustomEvent(checkIntervalEvent, { detail: { minutes } }));
  return minutes;
}

function subscribe(listener: () => void): () => void {
  window.addEventListener(checkIntervalEvent, listener);
  window.addEventListener("storage", listener);
  return () => {
    window.removeEventListener(checkIntervalEvent, listener);
    window.removeEventListener("storage", listener);
  };
}

/** The minutes, in a component that re-renders when they change here or in another document. */
export function useCheckInterval(): number {
  return useSyncExternalStore(subscribe, getCheckInterval, getCheckInterval);
}
