// Labels: the limit, the colour a new one starts with, and what a typed colour must look like.
import type { Label } from "../../service";

export const maxLabels = 10;
/** The longest label name the service takes. */
export const labelNameMaxLength = 50;
export const newLabelColor = "#0485F7";

export const atLabelLimit = (labels: readonly unknown[]): boolean => labels.length >= maxLabels;

export const canAddLabel = (name: string, labels: readonly unknown[]): boolean =>
  name.trim() !== "" && !atLabelLimit(labels);

/** "#" and six hexadecimal digits, in either case. */
export const isHexColor = (text: string): boolean => /^#[0-9a-f]{6}$/i.test(text);

/** The colour field's text with its leading "#", added when the user left it out. */
export const withHash = (text: string): string => (text.startsWith("#") ? text : `#${text}`);

export const sameColor = (a: string, b: string): boolean => a.toLowerCase() === b.toLowerCase();

export const labelList = (answer: unknown): Label[] => (Array.isArray(answer) ? (answer as Label[]) : []);

/** A popover's left edge moved so its whole width stays inside the window, `margin` from each side. */
export function clampedLeft(left: number, width: number, windowWidth: number, margin = 8): number {
  return Math.max(margin, Math.min(left, windowWidth - width - margin));
}
