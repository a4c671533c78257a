// The interface language. The document element's `lang` attribute is its only record: getLocale reads
// it every time, and initLocale and setLocale are the only writers.
import { hasDictionary, loadDictionary } from "./loaded-dictionaries";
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

/**
 * At start-up, before anything subscribes: settles the language and stores it, then loads its texts
 * (the window renders once this has settled). Texts that cannot be loaded leave this run in English;
 * the stored choice stays, for the next start.
 */
export async function initLocale(): Promise<void> {
  const code = detectLocale();
  root().setAttribute("lang", code);
  if (readStored(LOCALE_STORAGE_KEY) !== code) writeStored(LOCALE_STORAGE_KEY, code);
  try {
    await loadDictionary(code);
  } catch (error) {
    console.warn(`The ${code} texts could not be loaded; the window starts in English.`, error);
    root().setAttribute("lang", "en");
  }
}

function persistLocale(code: Locale): void {
  writeStored(LOCALE_STORAGE_KEY, code);
  writePreferenceCookie(LOCALE_COOKIE, code);
}

function switchLocale(lang: Locale): void {
  localeStore.update(() => {
    if (root().getAttribute("lang") !== lang) root().setAttribute("lang", lang);
    persistLocale(lang);
  });
}

// The latest change asked for: a language whose texts arrive after another change was asked for is
// not switched to.
let latestChange = 0;

/**
 * Changes the language (an unsupported code means English), remembers it and tells subscribers.
 * A language whose texts have not arrived yet is switched to once they have; if they cannot be
 * loaded, the language stays as it was.
 */
export function setLocale(code: string): void {
  const lang: Locale = isSupportedLocale(code) ? code : "en";
  const change = ++latestChange;
  if (hasDictionary(lang)) {
    switchLocale(lang);
    return;
  }
  loadDictionary(lang).then(
    () => {
      if (change === latestChange) switchLocale(lang);
    },
    (error: unknown) =>
      console.warn(`The ${lang} texts could not be loaded; the language stays ${getLocale()}.`, error),
  );
}

export const subscribeLocale = localeStore.subscribe;

/** The current language; the component re-renders when it changes. */
export function useLocale(): Locale {
  return useStore(localeStore, asLocale);
}
