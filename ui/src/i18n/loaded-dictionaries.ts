// The dictionaries are chunks of their own. English, the language of the keys, needs none; another
// language's texts are loaded when it is chosen, or at start when it is the stored language.
import type { Dictionary } from "./dictionary";
import type { Locale } from "./locales";

type TranslatedLocale = Exclude<Locale, "en">;

const importers: Readonly<Record<TranslatedLocale, () => Promise<Dictionary>>> = {
  az: () => import("./dictionaries/az").then((module) => module.az),
  ru: () => import("./dictionaries/ru").then((module) => module.ru),
};

const loaded = new Map<TranslatedLocale, Dictionary>();
const running = new Map<TranslatedLocale, Promise<void>>();

/** The language's texts once they are here; English has none. */
export function loadedDictionary(locale: Locale): Dictionary | undefined {
  return locale === "en" ? undefined : loaded.get(locale);
}

/** Whether the language can be shown at once: English, or a language whose texts have arrived. */
export function hasDictionary(locale: Locale): boolean {
  return locale === "en" || loaded.has(locale);
}

/** Loads the language's texts once; a failed load is forgotten, so the next call tries again. */
export function loadDictionary(locale: Locale): Promise<void> {
  if (locale === "en" || loaded.has(locale)) return Promise.resolve();
  let load = running.get(locale);
  if (!load) {
    load = importers[locale]()
      .then((dictionary) => {
        loaded.set(locale, dictionary);
      })
      .finally(() => running.delete(locale));
    running.set(locale, load);
  }
  return load;
}
