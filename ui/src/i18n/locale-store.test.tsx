import { act, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { clearCookies } from "../base/cookies.fake";
import { detectLocale, getLocale, initLocale, setLocale, subscribeLocale, useLocale } from "./locale-store";

const root = document.documentElement;
let cookieWrites: string[];

beforeEach(() => {
  localStorage.clear();
  clearCookies();
  root.lang = "en";
  cookieWrites = [];
  const descriptor = Object.getOwnPropertyDescriptor(Document.prototype, "cookie")!;
  vi.spyOn(document, "cookie", "set").mockImplementation((value: string) => {
    cookieWrites.push(value);
    descriptor.set!.call(document, value);
  });
});

afterEach(() => {
  vi.restoreAllMocks();
});

describe("detectLocale and initLocale", () => {
  it.each([
    ["the cookie first", "app_locale=ru", "az", "en", "ru"],
    ["an unsupported cookie is passed over", "app_locale=de", "az", "en", "az"],
    ["an undecodable cookie counts as none", "app_locale=%E0%A4%A", "az", "en", "az"],
    ["then the document's lang", "", "", "az", "az"],
    ["an upper-case code is not supported", "app_locale=RU", "", "en", "en"],
  ])("%s", (_name, cookie, stored, lang, expected) => {
    if (cookie) document.cookie = `${cookie}; Path=/`;
    if (stored) localStorage.setItem("orvanta-locale", stored);
    root.lang = lang;
    expect(detectLocale()).toBe(expected);
  });

  it("settles the attribute and the storage key without writing the cookie or notifying", async () => {
    const subscriber = vi.fn();
    const unsubscribe = subscribeLocale(subscriber);
    cookieWrites.length = 0;
    await initLocale();
    expect(root.lang).toBe("en");
    expect(localStorage.getItem("orvanta-locale")).toBe("en");
    expect(cookieWrites).toEqual([]);
    expect(subscriber).not.toHaveBeenCalled();
    unsubscribe();
  });
});

describe("setLocale", () => {
  it("changes, persists and notifies in the order subscribers were added", () => {
    const order: string[] = [];
    const first = () => order.push("first");
    const offFirst = subscribeLocale(first);
    subscribeLocale(first); // held once
    const offSecond = subscribeLocale(() => order.push("second"));
    setLocale("az");
    expect(getLocale()).toBe("az");
    expect(localStorage.getItem("orvanta-locale")).toBe("az");
    expect(cookieWrites).toEqual(["app_locale=az; Path=/; Max-Age=31536000; SameSite=Lax"]);
    expect(order).toEqual(["first", "second"]);
    offFirst();
    offSecond();
  });

  it("the current language is persisted again but notifies nobody", () => {
    root.lang = "ru";
    const subscriber = vi.fn();
    const off = subscribeLocale(subscriber);
    setLocale("ru");
    expect(subscriber).not.toHaveBeenCalled();
    expect(localStorage.getItem("orvanta-locale")).toBe("ru");
    expect(cookieWrites).toHaveLength(1);
    off();
  });

  it("an unsupported code sets English, and replaces an unsupported attribute with a notification", () => {
    root.lang = "fr";
    const subscriber = vi.fn();
    const off = subscribeLocale(subscriber);
    setLocale("fr");
    expect(root.lang).toBe("en");
    expect(subscriber).toHaveBeenCalledTimes(1);
    off();
  });

  it("survives storage and cookie failures", () => {
    vi.spyOn(Storage.prototype, "setItem").mockImplementation(() => {
      throw new Error("quota");
    });
    vi.spyOn(document, "cookie", "set").mockImplementation(() => {
      throw new Error("no cookies");
    });
    setLocale("az");
    expect(getLocale()).toBe("az");
  });

  it("re-renders components using the language", () => {
    function Shown() {
      return <span>{useLocale()}</span>;
    }
    render(<Shown />);
    act(() => setLocale("ru"));
    expect(screen.getByText("ru")).toBeInTheDocument();
  });
});

// A fresh copy of the language modules, whose dictionaries have not been loaded: `az` arrives when
// the test lets it, `ru` cannot be loaded.
async function freshLanguage() {
  vi.resetModules();
  let deliverAz!: () => void;
  const azArrives = new Promise<void>((resolve) => (deliverAz = resolve));
  vi.doMock("./dictionaries/az", async () => {
    await azArrives;
    return { az: { Inbox: "Gələnlər" } };
  });
  vi.doMock("./dictionaries/ru", () => {
    throw new TypeError("Importing a module script failed.");
  });
  const store = await import("./locale-store");
  const { translate } = await import("./translate");
  const { loadDictionary } = await import("./loaded-dictionaries");
  return { ...store, translate, loadDictionary, deliverAz };
}

describe("a language whose texts have not arrived", () => {
  beforeEach(() => vi.spyOn(console, "warn").mockImplementation(() => undefined));
  afterEach(() => {
    vi.doUnmock("./dictionaries/az");
    vi.doUnmock("./dictionaries/ru");
  });

  it("is switched to once its texts are loaded, and not before", async () => {
    const language = await freshLanguage();
    const subscriber = vi.fn();
    language.subscribeLocale(subscriber);
    language.setLocale("az");
    expect(language.getLocale()).toBe("en");
    expect(localStorage.getItem("orvanta-locale")).toBeNull();
    expect(subscriber).not.toHaveBeenCalled();

    language.deliverAz();
    await language.loadDictionary("az");
    expect(language.getLocale()).toBe("az");
    expect(language.translate("Inbox")).toBe("Gələnlər");
    expect(localStorage.getItem("orvanta-locale")).toBe("az");
    expect(subscriber).toHaveBeenCalledTimes(1);
  });

  it("keeps the current language when its texts cannot be loaded, and tries again on the next change", async () => {
    const language = await freshLanguage();
    const subscriber = vi.fn();
    language.subscribeLocale(subscriber);
    language.setLocale("ru");
    await expect(language.loadDictionary("ru")).rejects.toThrow();
    expect(language.getLocale()).toBe("en");
    expect(localStorage.getItem("orvanta-locale")).toBeNull();
    expect(cookieWrites).toEqual([]);
    expect(subscriber).not.toHaveBeenCalled();
    expect(console.warn).toHaveBeenCalledWith(
      "The ru texts could not be loaded; the language stays en.",
      expect.any(Error),
    );

    vi.doMock("./dictionaries/ru", () => ({ ru: { Inbox: "Входящие" } }));
    language.setLocale("ru");
    await language.loadDictionary("ru");
    expect(language.getLocale()).toBe("ru");
    expect(language.translate("Inbox")).toBe("Входящие");
  });

  it("is not switched to when another language was chosen while its texts were on their way", async () => {
    const language = await freshLanguage();
    language.setLocale("az");
    language.setLocale("en");
    expect(language.getLocale()).toBe("en");
    language.deliverAz();
    await language.loadDictionary("az");
    expect(language.getLocale()).toBe("en");
    expect(localStorage.getItem("orvanta-locale")).toBe("en");
  });

  it.each([
    ["arrive", "az", "az", "Gələnlər"],
    ["cannot be loaded", "ru", "en", "Inbox"],
  ])(
    "at start, the stored language's texts that %s give the first render its language",
    async (_name, stored, shown, inbox) => {
      const language = await freshLanguage();
      localStorage.setItem("orvanta-locale", stored);
      language.deliverAz();
      await language.initLocale();
      expect(language.getLocale()).toBe(shown);
      expect(language.translate("Inbox")).toBe(inbox);
      expect(localStorage.getItem("orvanta-locale")).toBe(stored);
    },
  );
});
