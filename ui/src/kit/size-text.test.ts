import { describe, expect, it } from "vitest";
import { formatBytes, formatFileSize } from "./size-text";

describe("formatBytes", () => {
  it.each([
    [512, "512 B"],
    [1023, "1023 B"],
    [0.5, "0.5 B"],
    [-3, "-3 B"],
    [1024, "1.0 KB"],
    [10188, "9.9 KB"],
    [10189, "10.0 KB"],
    [10240, "10 KB"],
    [10433, "10 KB"],
    [1048575, "1024 KB"],
    [1048576, "1.0 MB"],
    [9.5 * 1024 ** 2, "9.5 MB"],
    [1024 ** 4, "1.0 TB"],
    [2048 * 1024 ** 4, "2048 TB"],
  ])("%d bytes read %s", (bytes, text) => {
    expect(formatBytes(bytes)).toBe(text);
  });

  it.each([
    ["missing", undefined],
    ["the text 2048", "2048"],
    ["NaN", Number.NaN],
    ["infinity", Infinity],
  ])("%s gives the dash", (_name, value) => {
    expect(formatBytes(value)).toBe("—");
  });
});

describe("formatFileSize", () => {
  it.each([
    [0, "0 B"],
    [1023, "1023 B"],
    [1024, "1 KB"],
    [1536, "2 KB"],
    [1_048_575, "1024 KB"],
    [1_048_576, "1.0 MB"],
    [5_505_024, "5.3 MB"],
  ])("%d bytes → %s", (bytes, text) => {
    expect(formatFileSize(bytes)).toBe(text);
  });
});
