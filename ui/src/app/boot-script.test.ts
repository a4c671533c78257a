import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import bootScript from "./boot-script.js?raw";
import { supportedLocales } from "../i18n";
import { clearCookies } from "../base/cookies.fake";
import { LOCALE_COOKIE, LOCALE_STORAGE_KEY } from "../i18n/locale-store";
import { installColourScheme } from "../page/media-query.fake";
import { THEME_COOKIE, THEME_STORAGE_KEY } from "../page/theme";

const runBoot = () => new Function(bootScript)();
const root = document.documentElement;

interface Start {
  stored?: Readonly<Record<string, string>>;
  cookies?: readonly string[];
  systemDark?: boolean;
}

function start({ stored = {}, cookies = [], systemDark = false }: Start): void {
  for (const [key, value] of Object.entries(stored)) localStorage.setItem(key, value);
  for (const cookie of cookies) document.cookie = `${cookie}; Path=/`;
  installColourScheme(systemDark);
}

beforeEach(() => {
  localStorage.clear();
  clearCookies();
  root.removeAttribute("data-theme");
  root.style.colorScheme = "";
  root.lang = "en";
});

afterEach(() => {
  vi.restoreAllMocks();
});

describe("boot script", () => {
  it.each([
    ["storage wins over the cookie", { stored: { "orvanta-theme": "dark" }, cookies: ["app_theme=light"] }, "dark"],
    [
      "an invalid stored value falls back to the cookie",
      { stored: { "orvanta-theme": "blue" }, cookies: ["app_theme=dark"] },
      "dark",
    ],
    ["an unchecked cookie value follows the system", { cookies: ["app_theme=blue"], systemDark: true }, "dark"],
    ["nothing stored follows the system", { systemDark: true }, "dark"],
    ["an explicit light ignores a dark system", { stored: { "orvanta-theme": "light" }, systemDark: true }, "light"],
  ] satisfies [string, Start, string][])("theme: %s", (_name, setup, theme) => {
    start(setup);
    runBoot();
    expect(root.getAttribute("data-theme")).toBe(theme);
    expect(root.style.colorScheme).toBe(theme);
  });

  it.each([
    ["the cookie wins over storage and is written back", ["app_locale=ru"], { "orvanta-locale": "az" }, "ru", "ru"],
    ["an unsupported cookie falls back to storage", ["app_locale=de"], { "orvanta-locale": "az" }, "az", "az"],
    ["a prototype name is not a language", ["app_locale=toString"], {}, "en", null],
    ["nothing stored keeps English", [], {}, "en", null],
  ] as const)("language: %s", (_name, cookies, stored, lang, storedAfter) => {
    start({ cookies: [...cookies], stored });
    runBoot();
    expect(root.lang).toBe(lang);
    expect(localStorage.getItem("orvanta-locale")).toBe(storedAfter);
  });

  it("a failing theme block leaves the language block working", () => {
    start({ cookies: ["app_locale=ru"] });
    vi.spyOn(Storage.prototype, "getItem").mockImplementation(() => {
      throw new Error("storage disabled");
    });
    runBoot();
    expect(root.hasAttribute("data-theme")).toBe(false);
    expect(root.lang).toBe("ru");
  });

  it("a failing language block leaves the theme block working", () => {
    start({ stored: { "orvanta-theme": "dark" }, cookies: ["app_locale=%E0%A4%A"] });
    runBoot();
    expect(root.getAttribute("data-theme")).toBe("dark");
    expect(root.lang).toBe("en");
  });
});

// The boot script is plain text hashed into the content security policy, so it cannot import the
// stores' constants: these tests hold it to them instead.
describe("boot script and the stores agree", () => {
  it.each([
    ["storage", { stored: { [THEME_STORAGE_KEY]: "dark" } }],
    ["the cookie", { cookies: [`${THEME_COOKIE}=dark`] }],
  ] satisfies [string, Start][])("on where the theme is kept: %s", (_name, setup) => {
    start(setup);
    runBoot();
    expect(root.getAttribute("data-theme")).toBe("dark");
  });

  it.each(supportedLocales.filter((code) => code !== "en"))("on where the language %s is kept", (code) => {
    start({ cookies: [`${LOCALE_COOKIE}=${code}`] });
    runBoot();
    expect(root.lang).toBe(code);
    expect(localStorage.getItem(LOCALE_STORAGE_KEY)).toBe(code);
  });

  it("on the languages there are", () => {
    const codes = [...bootScript.matchAll(/value === "([^"]+)"/g)].map((match) => match[1]);
    expect(codes.sort()).toEqual([...supportedLocales].sort());
  });
});
