import { describe, expect, it } from "vitest";
import { fallbackHeight, frameMessageEffect, largestHeight, measuredWidth } from "./frame-messages";

const id = "emf-abc";
const height = (value: unknown, frameId = id) => ({
  type: "mailorvanta-email-height",
  height: value,
  frameId,
  shown: 3,
});

describe("frameMessageEffect", () => {
  it.each([
    ["a report of 100 is raised to the smallest height", height(100), { kind: "height", height: 160, shown: 3 }],
    ["a fraction is taken up to the next pixel", height(612.2), { kind: "height", height: 613, shown: 3 }],
    ["a tall report", height(4000), { kind: "height", height: 4000, shown: 3 }],
    ["a report just above zero", height(0.2), { kind: "height", height: 160, shown: 3 }],
    [
      "the tallest height the pane can hold",
      height(largestHeight),
      { kind: "height", height: largestHeight, shown: 3 },
    ],
    [
      "a message taller than the engine lays out",
      height(100_000_000),
      { kind: "height", height: largestHeight, shown: 3 },
    ],
    ["the largest number there is", height(Number.MAX_VALUE), { kind: "height", height: largestHeight, shown: 3 }],
    ["zero", height(0), null],
    ["a negative height", height(-5), null],
    ["no height", { type: "mailorvanta-email-height", frameId: id, shown: 3 }, null],
    ["a report that names no body", { type: "mailorvanta-email-height", height: 500, frameId: id }, null],
    ["a body's number as text", { ...height(500), shown: "3" }, null],
    ["a height as text", height("700"), null],
    ["infinity", height(Infinity), null],
    ["not a number", height(NaN), null],
    ["another frame's id", height(500, "emf-other"), null],
    ["no data", null, null],
    ["a text", "mailorvanta-email-height", null],
    ["another type", { type: "something", frameId: id }, null],
    [
      "word that a body was taken",
      { type: "mailorvanta-email-taken", frameId: id, shown: 3 },
      { kind: "taken", shown: 3 },
    ],
    ["word that names no body", { type: "mailorvanta-email-taken", frameId: id }, null],
    ["word of another frame", { type: "mailorvanta-email-taken", frameId: "x", shown: 3 }, null],
    [
      "a link request",
      { type: "mailorvanta-open-url", url: "https://a.test/", frameId: id },
      { kind: "open", url: "https://a.test/" },
    ],
    ["a link request of another frame", { type: "mailorvanta-open-url", url: "https://a.test/", frameId: "x" }, null],
    ["a link request without a text URL", { type: "mailorvanta-open-url", url: 5, frameId: id }, null],
  ])("%s", (_name, data, effect) => {
    expect(frameMessageEffect(data, id)).toEqual(effect);
  });
});

describe("fallbackHeight", () => {
  function layout(regionHeight: number, frameOffset: number) {
    const region = document.createElement("div");
    region.className = "scroll-y";
    const frame = document.createElement("iframe");
    region.append(frame);
    Object.defineProperty(region, "clientHeight", { value: regionHeight });
    region.getBoundingClientRect = () => ({ top: 50 }) as DOMRect;
    frame.getBoundingClientRect = () => ({ top: 50 + frameOffset }) as DOMRect;
    return frame;
  }

  it.each([
    ["fills the space left below the frame", 700, 100, 588],
    ["cuts the space down to a whole pixel", 700.9, 100.5, 588],
    ["gives up with 200 pixels or less", 312, 100, null],
    ["uses a space just above 200 pixels", 313, 100, 201],
  ])("%s", (_name, regionHeight, offset, expected) => {
    expect(fallbackHeight(layout(regionHeight, offset))).toBe(expected);
  });

  it("has nothing to fill outside a scrolling region", () => {
    expect(fallbackHeight(document.createElement("iframe"))).toBeNull();
  });
});

describe("measuredWidth", () => {
  it("is the scrolling region's width with its scroll bar, or the frame's own outside one", () => {
    const region = document.createElement("div");
    region.className = "scroll-y";
    const frame = document.createElement("iframe");
    region.append(frame);
    Object.defineProperty(region, "offsetWidth", { value: 720 });
    Object.defineProperty(frame, "clientWidth", { value: 705 });
    expect(measuredWidth(frame)).toBe(720);
    const alone = document.createElement("iframe");
    Object.defineProperty(alone, "clientWidth", { value: 600 });
    expect(measuredWidth(alone)).toBe(600);
  });
});
