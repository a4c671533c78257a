export { supportedLocales, isSupportedLocale } from "./locales";
export type { Locale } from "./locales";
export { detectLocale, getLocale, initLocale, setLocale, subscribeLocale, useLocale } from "./locale-store";
export { translate } from "./translate";
export type { TranslateParams } from "./translate";
export type { Dictionary } from "./dictionary";
