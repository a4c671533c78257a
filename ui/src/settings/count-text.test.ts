import { describe, expect, it } from "vitest";
import { recoveryCodesLeftText, usesText } from "./count-text";

describe("texts that hold a number", () => {
  it.each([
    [usesText, 0, "0 uses"],
    [usesText, 1, "1 use"],
    [usesText, 2, "2 uses"],
    [recoveryCodesLeftText, 1, "1 unused recovery code remains."],
    [recoveryCodesLeftText, 7, "7 unused recovery codes remain."],
  ])("%o of %d reads %j", (text, count, expected) => {
    expect(text(count)).toBe(expected);
  });
});
