// What the storage card shows for a quota answer.
import type { Quota } from "../../service";

export type MeterLevel = "normal" | "warning" | "critical";

/** Warning from 75 % used, critical from 90 %. */
export function meterLevel(percent: number): MeterLevel {
  return percent >= 90 ? "critical" : percent >= 75 ? "warning" : "normal";
}

/** The fill's width in per cent: never thinner than a 2 % sliver (the track clips anything past 100). */
export const meterWidth = (percent: number): number => Math.max(percent, 2);

export type StorageView =
  | { kind: "checking" }
  | { kind: "unavailable"; failed: boolean }
  | { kind: "unlimited"; usedBytes: number | null }
  | { kind: "limited"; quota: Quota; percent: number; level: MeterLevel };

/** `quota` is undefined while the answer is awaited, null when there is none. */
export function storageView(quota: Quota | null | undefined, failed: boolean): StorageView {
  if (quota === undefined) return { kind: "checking" };
  if (quota === null) return { kind: "unavailable", failed };
  if (quota.limitBytes === null) return { kind: "unlimited", usedBytes: quota.usedBytes ?? null };
  const percent = typeof quota.usedPercent === "number" ? quota.usedPercent : 0;
  return { kind: "limited", quota, percent, level: meterLevel(percent) };
}
