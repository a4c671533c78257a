// The interface language. The document element's `lang` attribute is its only record: getLocale reads
// it every time, and initLocale and setLocale are the only writers.
import { isSupportedLocale, type Locale } from "./locales";
import { createStore, readCookie, readStored, useStore, writePreferenceCookie, writeStored } from "../base";

export const LOCALE_STORAGE_KEY = "orvanta-locale";
export const LOCALE_COOKIE = "app_locale";

const root = (): HTMLElement => document.documentElement;

const asLocale = (lang: string | null): Locale => (isSupportedLocale(lang) ? lang : "en");

// The snapshot is the attribute as written, so replacing an unsupported value ("fr", shown as
// English) with "en" still tells the listeners.
const localeStore = createStore(() => root().getAttribute("lang"));

export function getLocale(): Locale {
  return asLocale(root().getAttribute("lang"));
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
  localeStore.update(() => {
    if (root().getAttribute("lang") !== lang) root().setAttribute("lang", lang);
    persistLocale(lang);
  });
}

export const subscribeLocale = localeStore.subscribe;

/** The current language; the component re-renders when it changes. */
export function useLocale(): Locale {
  return useStore(localeStore, asLocale);
}
