/** English text -> the text in one language. */
export type Dictionary = Readonly<Record<string, string>>;
