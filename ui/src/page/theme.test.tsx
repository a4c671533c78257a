import { act, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { clearCookies } from "../base/cookies.fake";
import { installColourScheme } from "./media-query.fake";

const root = document.documentElement;

// The store installs its system listener once per module instance: each test gets a fresh one.
async function freshStore() {
  vi.resetModules();
  return import("./theme");
}

beforeEach(() => {
  localStorage.clear();
  clearCookies();
  root.removeAttribute("data-theme");
});

afterEach(() => {
  vi.restoreAllMocks();
});

describe("theme preference", () => {
  it.each([
    ["storage holds a valid value", "light", "app_theme=dark", "light"],
    ["an invalid stored value falls back to a valid cookie", "blue", "app_theme=dark", "dark"],
    ["an invalid cookie gives system", "", "app_theme=blue", "system"],
    ["nothing stored gives system", "", "", "system"],
  ])("%s", async (_name, stored, cookie, expected) => {
    if (stored) localStorage.setItem("orvanta-theme", stored);
    if (cookie) document.cookie = `${cookie}; Path=/`;
    const { getThemePreference } = await freshStore();
    expect(getThemePreference()).toBe(expected);
  });

  it("an invalid preference is stored and applied as system", async () => {
    installColourScheme(true);
    const { setThemePreference } = await freshStore();
    setThemePreference("sepia");
    expect(localStorage.getItem("orvanta-theme")).toBe("system");
    expect(document.cookie).toContain("app_theme=system");
    expect(root.getAttribute("data-theme")).toBe("dark");
  });

  it("toggling from system on a dark system stores light; from light stores dark", async () => {
    installColourScheme(true);
    const { toggleTheme, getThemePreference } = await freshStore();
    toggleTheme();
    expect(getThemePreference()).toBe("light");
    toggleTheme();
    expect(getThemePreference()).toBe("dark");
  });

  it("tells the connected service after the local change, and a failure changes nothing", async () => {
    installColourScheme(false);
    const { connectThemeSync, setThemePreference, subscribeTheme } = await freshStore();
    const events: string[] = [];
    subscribeTheme(() => events.push(`notified ${root.getAttribute("data-theme")}`));
    connectThemeSync(async (theme) => {
      events.push(`sent ${theme}`);
      throw new Error("offline");
    });
    setThemePreference("dark");
    await Promise.resolve();
    await Promise.resolve();
    expect(events).toEqual(["notified dark", "sent dark"]);
    expect(root.getAttribute("data-theme")).toBe("dark");
  });
});

describe("following the system scheme", () => {
  it.each([
    ["only the standard change listener", "standard", { standard: 1, legacy: 0 }],
    ["only the older single-argument listener", "legacy", { standard: 0, legacy: 1 }],
    ["both forms, of which the standard one is taken", "both", { standard: 1, legacy: 0 }],
  ] as const)("offered %s, it follows while the preference is system", async (_name, forms, counts) => {
    const scheme = installColourScheme(false, { forms });
    const { initTheme, subscribeTheme } = await freshStore();
    initTheme();
    initTheme(); // installs nothing more
    expect(scheme.listenerCounts()).toEqual(counts);
    const subscriber = vi.fn();
    subscribeTheme(subscriber);
    expect(root.getAttribute("data-theme")).toBe("light");
    scheme.setDark(true);
    expect(root.getAttribute("data-theme")).toBe("dark");
    expect(root.style.colorScheme).toBe("dark");
    expect(subscriber).toHaveBeenCalledTimes(1);
  });

  it("an explicit preference ignores the system", async () => {
    const scheme = installColourScheme(false);
    localStorage.setItem("orvanta-theme", "light");
    const { initTheme, subscribeTheme } = await freshStore();
    initTheme();
    const subscriber = vi.fn();
    subscribeTheme(subscriber);
    scheme.setDark(true);
    expect(root.getAttribute("data-theme")).toBe("light");
    expect(subscriber).not.toHaveBeenCalled();
  });

  it("storage failures fall back to system and still apply", async () => {
    installColourScheme(true);
    vi.spyOn(Storage.prototype, "getItem").mockImplementation(() => {
      throw new Error("disabled");
    });
    vi.spyOn(Storage.prototype, "setItem").mockImplementation(() => {
      throw new Error("disabled");
    });
    const { initTheme, setThemePreference } = await freshStore();
    initTheme();
    expect(root.getAttribute("data-theme")).toBe("dark");
    setThemePreference("light");
    expect(root.getAttribute("data-theme")).toBe("light");
  });
});

describe("theme store listeners", () => {
  it("components show the preference and the applied theme, also after a system change", async () => {
    const scheme = installColourScheme(false);
    const { initTheme, setThemePreference, useResolvedTheme, useThemePreference } = await freshStore();
    initTheme();
    function Shown() {
      return <span>{`${useThemePreference()} ${useResolvedTheme()}`}</span>;
    }
    render(<Shown />);
    expect(screen.getByText("system light")).toBeInTheDocument();
    act(() => scheme.setDark(true));
    expect(screen.getByText("system dark")).toBeInTheDocument();
    act(() => setThemePreference("light"));
    expect(screen.getByText("light light")).toBeInTheDocument();
  });

  it("choosing the preference already in force tells no one", async () => {
    installColourScheme(false);
    const { initTheme, setThemePreference, subscribeTheme } = await freshStore();
    initTheme();
    setThemePreference("dark");
    const subscriber = vi.fn();
    subscribeTheme(subscriber);
    setThemePreference("dark");
    expect(subscriber).not.toHaveBeenCalled();
  });
});
