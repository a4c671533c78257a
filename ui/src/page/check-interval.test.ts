import { afterEach, describe, expect, it, vi } from "vitest";
import { checkIntervalStorageKey, getCheckInterval, normalizeCheckInterval, setCheckInterval } from "./check-interval";

afterEach(() => {
  localStorage.clear();
  vi.restoreAllMocks();
});

describe("the check interval", () => {
  it.each([
    ["0", 1],
    ["", 1],
    ["45", 30],
    ["7.4", 7],
    ["2.5", 3],
    [" 5 ", 5],
    ["abc", 3],
    ["0x10", 3],
    ["1e1", 3],
    ["Infinity", 3],
    [".5", 1],
    [10, 10],
  ])("reads a stored %j as %i minutes", (stored, minutes) => {
    expect(normalizeCheckInterval(stored)).toBe(minutes);
    localStorage.setItem(checkIntervalStorageKey, String(stored));
    expect(getCheckInterval()).toBe(minutes);
  });

  it("is 3 minutes with nothing stored", () => {
    expect(getCheckInterval()).toBe(3);
  });

  it("stores a set value, announces it even when unchanged, and keeps it when storage fails", () => {
    const heard: unknown[] = [];
    const listener = (event: Event) => heard.push((event as CustomEvent).detail);
    window.addEventListener("orvanta:check-interval", listener);
    expect(setCheckInterval("10")).toBe(10);
    setCheckInterval(10);
    expect(localStorage.getItem(checkIntervalStorageKey)).toBe("10");
    expect(heard).toEqual([{ minutes: 10 }, { minutes: 10 }]);
    window.removeEventListener("orvanta:check-interval", listener);

    localStorage.clear();
    vi.spyOn(Storage.prototype, "setItem").mockImplementation(() => {
      throw new Error("full");
    });
    setCheckInterval(15);
    expect(getCheckInterval()).toBe(15);
  });
});
