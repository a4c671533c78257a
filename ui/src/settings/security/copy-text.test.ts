import { afterEach, describe, expect, it, vi } from "vitest";
import { copyWithFlag } from "./copy-text";

afterEach(() => {
  vi.useRealTimers();
  vi.unstubAllGlobals();
});

describe("copying a text", () => {
  it("shows Copied for 2,000 ms after the clipboard took it", async () => {
    vi.useFakeTimers();
    const writeText = vi.fn(async () => undefined);
    vi.stubGlobal("navigator", { clipboard: { writeText } });
    const shown: boolean[] = [];
    await copyWithFlag("A\nB", (copied) => shown.push(copied));
    expect(writeText).toHaveBeenCalledWith("A\nB");
    expect(shown).toEqual([true]);
    vi.advanceTimersByTime(1999);
    expect(shown).toEqual([true]);
    vi.advanceTimersByTime(1);
    expect(shown).toEqual([true, false]);
  });

  it("shows nothing when the clipboard refuses", async () => {
    vi.stubGlobal("navigator", { clipboard: { writeText: async () => Promise.reject(new Error("denied")) } });
    const shown: boolean[] = [];
    await copyWithFlag("A", (copied) => shown.push(copied));
    expect(shown).toEqual([false]);
  });
});
