import type { Locale } from "./locales";
import { az } from "./dictionaries/az";
import { ru } from "./dictionaries/ru";

/** English text -> the text in one language. */
export type Dictionary = Readonly<Record<string, string>>;

/** English is the language of the keys and has no dictionary. */
export const translations: Readonly<Record<Exclude<Locale, "en">, Dictionary>> = { az, ru };
