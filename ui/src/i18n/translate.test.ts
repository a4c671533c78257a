import { afterEach, describe, expect, it, vi } from "vitest";
import { translate } from "./translate";

vi.mock("./loaded-dictionaries", () => ({
  loadedDictionary: (locale: string) =>
    ({
      az: {},
      ru: {
        "{count} new messages": "Новых писем: {count}",
        Empty: "",
        "Ready {name}": "Готово {name}",
      },
    })[locale],
}));

afterEach(() => {
  document.documentElement.lang = "en";
});

describe("translate", () => {
  it.each([
    ["English shows the key", "en", "{count} new messages", { count: 3 }, "3 new messages"],
    ["a translation is used and filled", "ru", "{count} new messages", { count: 3 }, "Новых писем: 3"],
    ["a missing entry shows the key", "ru", "Unknown text", {}, "Unknown text"],
    ["an empty entry shows the key", "ru", "Empty", {}, "Empty"],
    ["an inherited object member is no entry", "ru", "constructor", {}, "constructor"],
    ["a placeholder without a parameter stays", "en", "{count} new messages", {}, "{count} new messages"],
    ["a parameter without a placeholder is ignored", "en", "Inbox", { count: 1 }, "Inbox"],
    ["every occurrence is replaced", "en", "{n} of {n}", { n: 2 }, "2 of 2"],
    ["numbers are plain decimals", "en", "{n}", { n: 1234567 }, "1234567"],
    ["a value containing a later placeholder is replaced in turn", "en", "{a}", { a: "{b}!", b: "x" }, "x!"],
    [
      "replacement patterns in values stay literal",
      "en",
      "Re: {subject}",
      { subject: "$& and $1 and $$" },
      "Re: $& and $1 and $$",
    ],
  ])("%s", (_name, lang, key, params, expected) => {
    document.documentElement.lang = lang;
    expect(translate(key, params)).toBe(expected);
  });

  it("reads the language at each call", () => {
    document.documentElement.lang = "ru";
    expect(translate("Ready {name}", { name: "A" })).toBe("Готово A");
    document.documentElement.lang = "fr";
    expect(translate("Ready {name}", { name: "A" })).toBe("Ready A");
  });
});
