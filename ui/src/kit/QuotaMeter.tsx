import "./quota-meter.css";

/** The quota bar: a track with a fill as wide as `percent`, coloured by level. */
export function QuotaMeter({ percent, level }: { percent: number; level: "normal" | "warning" | "critical" }) {
  const state = level === "critical" ? " is-critical" : level === "warning" ? " is-warning" : "";
  return (
    <div className="quota-meter">
      <div className={`quota-meter__fill${state}`} style={{ width: `${percent}%` }} />
    </div>
  );
}

/** Warning from 70 % used, critical from 90 %. */
export function quotaLevel(usedPercent: number): "normal" | "warning" | "critical" {
  return usedPercent >= 90 ? "critical" : usedPercent >= 70 ? "warning" : "normal";
}
