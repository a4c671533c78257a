// Summaries of a bench's repeated measures: medians, their spread, and animation frame deltas
// against a frame's budget.

/** The middle value (the upper one of an even count); NaN for no values. */
export const median = (values) =>
  values.length === 0 ? NaN : [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

/** Median, lowest and highest of a series, and its spread (highest over lowest; null from 0). */
export function describe(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const [low, high] = [sorted[0], sorted[sorted.length - 1]];
  return { median: median(values), low, high, spread: low > 0 ? high / low : null };
}

/** A 60 Hz display's frame: a frame that takes longer shows late. */
export const FRAME_BUDGET_MS = 16;

/** Of animation frame deltas: how many, how many over the budget, their share, the median delta. */
export function frameStats(deltas, budgetMs = FRAME_BUDGET_MS) {
  const slow = deltas.filter((delta) => delta > budgetMs).length;
  return {
    frames: deltas.length,
    slow,
    slowShare: deltas.length ? slow / deltas.length : NaN,
    medianMs: median(deltas),
  };
}
