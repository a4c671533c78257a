import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { clearCookies, installColourScheme } from "./fake-media-query";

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
    ["the standard listener", false],
    ["the older single-argument listener", true],
  ])("%s follows while the preference is system", async (_name, legacy) => {
    const scheme = installColourScheme(false, { legacy });
    const { initTheme, subscribeTheme } = await freshStore();
    initTheme();
    initTheme(); // installs nothing more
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
