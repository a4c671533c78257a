// Sizes of quotas and messages, never localized: "512 B", "9.9 KB", "10 KB", "2048 TB".
const units = ["KB", "MB", "GB", "TB"] as const;

/** The size text of a byte count; anything but a finite number (a numeric text too) gives "—". */
export function formatBytes(bytes: unknown): string {
  if (typeof bytes !== "number" || !Number.isFinite(bytes)) return "—";
  if (bytes < 1024) return `${bytes} B`;
  let value = bytes / 1024;
  let unit = 0;
  while (value >= 1024 && unit < units.length - 1) {
    value /= 1024;
    unit += 1;
  }
  // A value just below 10 that rounds up keeps its decimal ("10.0 KB"): the choice is made before rounding.
  return `${value < 10 ? value.toFixed(1) : Math.round(value)} ${units[unit]}`;
}
