import { fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { setLocale } from "../../i18n";
import { LanguageMenu } from "./LanguageMenu";

afterEach(() => setLocale("en"));

const toggle = () => screen.getByRole("button", { name: "Language" });

describe("the language menu", () => {
  it("names the current language in its own words, which never change with it", () => {
    setLocale("az");
    render(<LanguageMenu />);
    expect(document.querySelector(".folder-item__label")).toHaveTextContent("Azərbaycanca");
    fireEvent.click(document.querySelector(".lang-menu > .folder-item")!);
    expect(
      [...document.querySelectorAll(".lang-menu__list .menu-item")].map((item) => [
        item.getAttribute("lang"),
        item.textContent,
      ]),
    ).toEqual([
      ["en", "English"],
      ["az", "Azərbaycanca"],
      ["ru", "Русский"],
    ]);
    expect(document.querySelector(".menu-item.is-active")).toHaveAttribute("lang", "az");
  });

  it("changes the language and closes; choosing the current one closes too", () => {
    render(<LanguageMenu />);
    fireEvent.click(toggle());
    fireEvent.click(screen.getByRole("menuitem", { name: "Русский" }));
    expect(document.documentElement.lang).toBe("ru");
    expect(screen.queryByRole("menu")).toBeNull();
    fireEvent.click(document.querySelector(".lang-menu > .folder-item")!);
    fireEvent.click(screen.getByRole("menuitem", { name: "Русский" }));
    expect(document.documentElement.lang).toBe("ru");
    expect(screen.queryByRole("menu")).toBeNull();
  });

  it("closes on Escape while open", () => {
    render(<LanguageMenu />);
    fireEvent.click(toggle());
    expect(toggle()).toHaveAttribute("aria-expanded", "true");
    fireEvent.keyDown(window, { key: "Escape" });
    expect(screen.queryByRole("menu")).toBeNull();
    expect(document.querySelector(".scrim")).toBeNull();
  });
});
