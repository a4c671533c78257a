import "@testing-library/jest-dom/vitest";
import { cleanup } from "@testing-library/react";
import { afterEach } from "vitest";
import { loadDictionary } from "./i18n/loaded-dictionaries";
import { supportedLocales } from "./i18n/locales";

// The program loads a language's texts before it switches to it; tests switch at once, so every
// dictionary is there from the start. (Only the loader is imported here, so a test may still mock
// the modules that use it.)
await Promise.all(supportedLocales.map((locale) => loadDictionary(locale)));

afterEach(() => {
  cleanup();
});
