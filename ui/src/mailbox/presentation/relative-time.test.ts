import { afterEach, describe, expect, it } from "vitest";
import { setLocale } from "../../i18n";
import { relativeTime } from "./relative-time";

const now = new Date(2026, 5, 15, 12, 0, 0).getTime();
const ago = (ms: number) => new Date(now - ms).toISOString();
const second = 1000;
const minute = 60 * second;
const hour = 60 * minute;

afterEach(() => setLocale("en"));

describe("relativeTime", () => {
  it.each([
    ["30 seconds", ago(30 * second), "now"],
    ["59.9 seconds", ago(59_900), "now"],
    ["one minute", ago(minute), "1m"],
    ["59 minutes 59 seconds", ago(59 * minute + 59 * second), "59m"],
    ["one hour", ago(hour), "1h"],
    ["23 hours 59 minutes", ago(23 * hour + 59 * minute), "23h"],
    ["a date in the future", ago(-5 * hour), "now"],
  ])("%s ago reads %s", (_case, date, text) => {
    expect(relativeTime(date, now)).toBe(text);
  });

  it("gives the short month and day from 24 hours on, with a two-digit year only for another year", () => {
    const dayAgo = new Date(now - 24 * hour);
    expect(relativeTime(dayAgo.toISOString(), now)).toBe(
      new Intl.DateTimeFormat("en", { month: "short", day: "numeric" }).format(dayAgo),
    );
    const lastYear = new Date(2025, 11, 3, 9, 0);
    const text = relativeTime(lastYear.toISOString(), now);
    expect(text).toBe(
      new Intl.DateTimeFormat("en", { month: "short", day: "numeric", year: "2-digit" }).format(lastYear),
    );
    expect(text).toContain("25");
  });

  it("formats the date in the interface language", () => {
    setLocale("ru");
    const date = new Date(2026, 2, 8);
    expect(relativeTime(date.toISOString(), now)).toBe(
      new Intl.DateTimeFormat("ru", { month: "short", day: "numeric" }).format(date),
    );
  });
});
