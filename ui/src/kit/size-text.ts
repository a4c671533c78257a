// The two size texts, never localized: quotas and messages (`formatBytes`: "512 B", "9.9 KB", "10 KB",
// "2048 TB") and attached files (`formatFileSize`: "512 B", "12 KB", "1.5 MB").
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

const kibibyte = 1024;
const mebibyte = 1024 * 1024;

/** A file size as "1.5 MB", "12 KB" or "512 B" (1,048,575 bytes still read as "1024 KB"). */
export function formatFileSize(bytes: number): string {
  if (bytes >= mebibyte) return `${(bytes / mebibyte).toFixed(1)} MB`;
  if (bytes >= kibibyte) return `${Math.round(bytes / kibibyte)} KB`;
  return `${bytes} B`;
}
