import { az } from "./dictionaries/az";
import { ru } from "./dictionaries/ru";
import type { Dictionary } from "./dictionary";
import type { Locale } from "./locales";

/** English is the language of the keys and has no dictionary. */
export const translations: Readonly<Record<Exclude<Locale, "en">, Dictionary>> = { az, ru };
