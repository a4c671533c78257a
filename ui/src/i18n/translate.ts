import { loadedDictionary } from "./loaded-dictionaries";
import { getLocale } from "./locale-store";

/** Values for the named placeholders of a text, such as `{ count: 3 }` for "{count}". */
export type TranslateParams = Readonly<Record<string, string | number>>;

/**
 * The English `key` in the current language, with every "{name}" of the given parameters replaced,
 * in the order of the map. A missing or empty translation shows the key; placeholders without a
 * parameter stay as they are. Values go in literally (split/join, so "$&" in a subject stays "$&").
 */
export function translate(key: string, params: TranslateParams = {}): string {
  const dictionary = loadedDictionary(getLocale());
  const entry = dictionary && Object.hasOwn(dictionary, key) ? dictionary[key] : "";
  let text = entry || key;
  for (const [name, value] of Object.entries(params)) {
    text = text.split(`{${name}}`).join(String(value));
  }
  return text;
}
