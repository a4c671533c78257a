/** The interface languages, in menu order; "en" is the language of the keys. */
export const supportedLocales = ["en", "az", "ru"] as const;

export type Locale = (typeof supportedLocales)[number];

/** Exactly one of the three codes: no other case, no region part. */
export function isSupportedLocale(value: unknown): value is Locale {
  return typeof value === "string" && (supportedLocales as readonly string[]).includes(value);
}
