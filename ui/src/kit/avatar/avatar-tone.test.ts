import { describe, expect, it } from "vitest";
import { avatarTone } from "./avatar-tone";

describe("avatarTone", () => {
  it.each([
    ["", "p0"],
    [null, "p0"],
    ["abc", "p6"],
    // Its accumulator leaves the 32-bit range: a hash that wrapped it too would give p0.
    ["support", "p4"],
  ])("of %j is %s", (text, tone) => {
    expect(avatarTone(text)).toBe(tone);
  });
});
