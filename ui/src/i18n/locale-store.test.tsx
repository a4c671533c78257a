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

  it("settles the attribute and the storage key without writing the cookie or notifying", () => {
    const subscriber = vi.fn();
    const unsubscribe = subscribeLocale(subscriber);
    cookieWrites.length = 0;
    initLocale();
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
