import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { describeCompositing, parseCompositingLine } from "./policy.mjs";
import { policyTable, type PolicyMeasures } from "./policy-table.ts";

describe("parseCompositingLine", () => {
  const cases: [string, string, { policy: string; reason: string } | null][] = [
    [
      "among the other trace lines",
      "load-started 712.4\ncompositing on-demand (default)\nfirst-paint 850.1\n",
      { policy: "on-demand", reason: "default" },
    ],
    [
      "with a reason that holds parentheses",
      "compositing never (ORVANTA_COMPOSITING (environment))\n",
      { policy: "never", reason: "ORVANTA_COMPOSITING (environment)" },
    ],
    [
      "as the last line, unfinished",
      "load-started 1\ncompositing default (command line)",
      { policy: "default", reason: "command line" },
    ],
    ["when the program printed none", "load-started 712.4\nfirst-paint 850.1\n", null],
    ["not inside another line", "warning: compositing never (asked)\n", null],
  ];
  for (const [name, stderr, expected] of cases)
    it(`reads the line ${name}`, () => assert.deepEqual(parseCompositingLine(stderr), expected));
});

describe("describeCompositing", () => {
  it("gives the program's own line when it printed one", () =>
    assert.equal(
      describeCompositing({ policy: "never", reason: "environment" }, { ORVANTA_COMPOSITING: "on-demand" }),
      "compositing never (environment)",
    ));
  it("says what was asked when the program printed none, WebKit's own setting too", () =>
    assert.equal(
      describeCompositing(null, { ORVANTA_COMPOSITING: "never", WEBKIT_DISABLE_COMPOSITING_MODE: "1" }),
      "compositing: no policy line from the program (ORVANTA_COMPOSITING=never, WEBKIT_DISABLE_COMPOSITING_MODE=1)",
    ));
  it("says when nothing was asked", () =>
    assert.equal(
      describeCompositing(null, {}),
      "compositing: no policy line from the program (ORVANTA_COMPOSITING=unset)",
    ));
});

describe("policyTable", () => {
  const measures = (entries: [string, number, string][]): PolicyMeasures =>
    new Map(entries.map(([name, value, unit]) => [name, { value, unit }]));
  const results = new Map([
    [
      "default",
      measures([
        ["median frame", 25, "ms"],
        ["frames over 16 ms", 0, "of 110"],
        ["start", 1266, "ms"],
      ]),
    ],
    [
      "never",
      measures([
        ["median frame", 12.5, "ms"],
        ["frames over 16 ms", 3, "of 120"],
      ]),
    ],
  ]);
  const rows = policyTable(results, "default");
  const row = (name: string) =>
    rows
      .find((line) => line.startsWith(`| ${name} `))!
      .split("|")
      .slice(2, -1)
      .map((cell) => cell.trim());

  it("has a column per policy, in the order measured", () =>
    assert.deepEqual(
      rows[0]
        .split("|")
        .slice(1, -1)
        .map((cell) => cell.trim()),
      ["measure", "default", "never"],
    ));
  it("gives each value with its ratio to the baseline's", () =>
    assert.deepEqual(row("median frame"), ["25 ms (×1.00)", "12.5 ms (×0.50)"]));
  it("has no ratio against a baseline of 0", () =>
    assert.deepEqual(row("frames over 16 ms"), ["0 of 110 (×n/a)", "3 of 120 (×n/a)"]));
  it("marks a measure a policy lacks", () => assert.deepEqual(row("start"), ["1266 ms (×1.00)", "not measured"]));
  it("lines the columns up", () => assert.equal(new Set(rows.map((line) => line.length)).size, 1));
});
