// The compositing comparison's table: one row per measure, one column per policy, each cell the
// value and its ratio to the baseline policy's.

export interface Measured {
  value: number;
  /** After the value: "ms", "MiB", "of 110" (a count out of a total), or "" for a bare count. */
  unit: string;
}

/** A policy's measures by name, in the order they were taken. */
export type PolicyMeasures = Map<string, Measured>;

function cell(measured: Measured | undefined, base: Measured | undefined): string {
  if (measured === undefined) return "not measured";
  const digits = Number.isInteger(measured.value) ? 0 : measured.value >= 100 ? 0 : 1;
  const value = `${measured.value.toFixed(digits)}${measured.unit ? ` ${measured.unit}` : ""}`;
  if (base === undefined || base.value === 0) return `${value} (×n/a)`;
  return `${value} (×${(measured.value / base.value).toFixed(2)})`;
}

/** The table as text lines, ratios against `baseline`'s value of the same measure. */
export function policyTable(results: Map<string, PolicyMeasures>, baseline: string): string[] {
  const policies = [...results.keys()];
  const names = [...new Set([...results.values()].flatMap((measures) => [...measures.keys()]))];
  const rows = names.map((name) => [
    name,
    ...policies.map((policy) => cell(results.get(policy)!.get(name), results.get(baseline)?.get(name))),
  ]);
  const header = ["measure", ...policies];
  const widths = header.map((_, column) => Math.max(header[column].length, ...rows.map((row) => row[column].length)));
  const line = (row: string[]) => `| ${row.map((text, column) => text.padEnd(widths[column])).join(" | ")} |`;
  return [line(header), line(widths.map((width) => "-".repeat(width))), ...rows.map(line)];
}
