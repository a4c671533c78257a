import { act, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { installFakeShell, removeShell, type FakeShell } from "../../host/shell.fake";
import { setLocale } from "../../i18n";
import { DesktopChrome } from "./DesktopChrome";
import { isMac } from "./platform";

let fake: FakeShell;
const root = document.documentElement;

beforeEach(() => {
  fake = installFakeShell();
});

afterEach(() => {
  removeShell();
  vi.restoreAllMocks();
  root.lang = "en";
});

describe("isMac", () => {
  it.each([
    [{ platform: "MacIntel", userAgent: "" }, true],
    [{ platform: "", userAgent: "Mozilla/5.0 (Macintosh; Intel Mac OS X 14_0)" }, true],
    [{ platform: "Linux x86_64", userAgent: "Mozilla/5.0 (X11; Linux x86_64)" }, false],
    [{ platform: "Win32", userAgent: "Mozilla/5.0 (Windows NT 10.0)", userAgentData: { platform: "Windows" } }, false],
  ])("%o -> %s", (nav, expected) => {
    expect(isMac(nav as unknown as Navigator)).toBe(expected);
  });
});

describe("DesktopChrome", () => {
  it("marks the document, draws the buttons off macOS and clears the marks on unmount", () => {
    const { unmount, rerender } = render(<DesktopChrome variant="login" />);
    expect(root).toHaveClass("desktop-app", "desktop-windows");
    expect(root).toHaveAttribute("data-desktop-chrome", "login");
    expect(document.querySelectorAll("[data-orvanta-drag-region='true']")).toHaveLength(2);
    expect(screen.getAllByRole("button").map((button) => button.getAttribute("aria-label"))).toEqual([
      "Minimize",
      "Maximize",
      "Close",
    ]);
    rerender(<DesktopChrome variant="mail" />);
    expect(root).toHaveAttribute("data-desktop-chrome", "mail");
    unmount();
    expect(root).not.toHaveClass("desktop-app");
    expect(root).not.toHaveClass("desktop-windows");
    expect(root).not.toHaveAttribute("data-desktop-chrome");
  });

  it("on macOS draws no buttons and hides the strip from assistive technology", () => {
    vi.spyOn(navigator, "platform", "get").mockReturnValue("MacIntel");
    render(<DesktopChrome variant="login" />);
    expect(screen.queryAllByRole("button", { hidden: true })).toHaveLength(0);
    expect(document.querySelector(".desktop-chrome")).toHaveAttribute("aria-hidden", "true");
    expect(root).toHaveClass("desktop-macos");
  });

  it("the buttons run their window operations and follow the language", async () => {
    render(<DesktopChrome variant="mail" />);
    fireEvent.click(screen.getByRole("button", { name: "Minimize" }));
    fireEvent.click(screen.getByRole("button", { name: "Maximize" }));
    fireEvent.click(screen.getByRole("button", { name: "Close" }));
    expect(fake.calls.map((call) => call.name)).toEqual(["window.minimize", "window.toggle_maximize", "window.close"]);
    act(() => setLocale("ru"));
    expect(screen.getByRole("button", { name: "Свернуть" })).toBeInTheDocument();
  });
});
