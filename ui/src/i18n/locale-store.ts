// The interface language. The document element's `lang` attribute is its only record: getLocale reads
// it every time, and initLocale and setLocale are the only writers.
import { useSyncExternalStore } from "react";
import { isSupportedLocale, type Locale } from "./locales";
import { readCookie, readStored, writePreferenceCookie, writeStored } from "./stored-preference";

export const LOCALE_STORAGE_KEY = "orvanta-locale";
export const LOCALE_COOKIE = "app_locale";

const subscribers = new Set<() => void>();

const root = (): HTMLElement => document.documentElement;

export function getLocale(): Locale {
  const lang = root().getAttribute("lang");
  return isSupportedLocale(lang) ? lang : "en";
}

/** Cookie, then storage, then the document's own `lang`, then English. */
export function detectLocale(): Locale {
  for (const candidate of [readCookie(LOCALE_COOKIE), readStored(LOCALE_STORAGE_KEY), root().getAttribute("lang")]) {
    if (isSupportedLocale(candidate)) return candidate;
  }
  return "en";
}

/** At start-up, before anything subscribes: settles the language and stores it. */
export function initLocale(): void {
  const code = detectLocale();
  root().setAttribute("lang", code);
  if (readStored(LOCALE_STORAGE_KEY) !== code) writeStored(LOCALE_STORAGE_KEY, code);
}

function persistLocale(code: Locale): void {
  writeStored(LOCALE_STORAGE_KEY, code);
  writePreferenceCookie(LOCALE_COOKIE, code);
}

/** Changes the language (an unsupported code means English), remembers it and tells subscribers. */
export function setLocale(code: string): void {
  const lang: Locale = isSupportedLocale(code) ? code : "en";
  const unchanged = lang === getLocale() && root().getAttribute("lang") === lang;
  if (!unchanged) root().setAttribute("lang", lang);
  persistLocale(lang);
  if (unchanged) return;
  for (const subscriber of [...subscribers]) subscriber();
}

export function subscribeLocale(callback: () => void): () => void {
  subscribers.add(callback);
  return () => {
    subscribers.delete(callback);
  };
}

/** The current language; the component re-renders when it changes. */
export function useLocale(): Locale {
  return useSyncExternalStore(subscribeLocale, getLocale, () => "en");
}
