import { describe, expect, it } from "vitest";
import type { FrameContent } from "./frame-document";
import { bodyDigest, HeightMemory } from "./frame-heights";

const body = (content: string, more: Partial<FrameContent> = {}): FrameContent => ({
  css: "body{}",
  colorScheme: "light",
  bodyStyle: "",
  bodyClass: "",
  bodyDir: "",
  content,
  ...more,
});

describe("the heights frames measured", () => {
  it("are told apart by every part of the body, and text moved from one part to the next", () => {
    const digests = [
      body("<p>one</p>"),
      body("<p>two</p>"),
      body("<p>one</p>", { colorScheme: "dark" }),
      body("<p>one</p>", { css: "body{}x", content: "p>one</p>" }),
      body("<p>one</p>", { bodyDir: "rtl" }),
    ].map(bodyDigest);
    expect(new Set(digests).size).toBe(digests.length);
    expect(bodyDigest(body("<p>one</p>"))).toBe(digests[0]);
  });

  it("hold a height for its width only, and let the oldest go past their limit", () => {
    const memory = new HeightMemory(2);
    memory.remember("a", 700, 1200);
    memory.remember("b", 700, 300);
    expect([memory.heightOf("a", 700), memory.heightOf("a", 720)]).toEqual([1200, null]);
    // Measured again, "a" is the newest: "b" goes first.
    memory.remember("a", 700, 1210);
    memory.remember("c", 700, 500);
    expect([memory.heightOf("a", 700), memory.heightOf("b", 700), memory.heightOf("c", 700)]).toEqual([
      1210,
      null,
      500,
    ]);
  });
});
