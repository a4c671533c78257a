// A row's time: "now", "{n}m", "{n}h", then the date. Computed when drawn; nothing ticks.
import { getLocale, translate } from "../../i18n";

const minute = 60_000;
const hour = 60 * minute;

// Making a date format costs about a millisecond, as much as drawing the rest of a row: one is kept
// per language and year style.
const dateFormats = new Map<string, Intl.DateTimeFormat>();

function dateFormat(locale: string, otherYear: boolean): Intl.DateTimeFormat {
  const key = `${locale}\u0000${otherYear}`;
  let format = dateFormats.get(key);
  if (!format) {
    format = new Intl.DateTimeFormat(locale, {
      month: "short",
      day: "numeric",
      year: otherYear ? "2-digit" : undefined,
    });
    dateFormats.set(key, format);
  }
  return format;
}

/** The time since `date` as the list shows it, measured against `now`. */
export function relativeTime(date: string | number | Date | null | undefined, now: number = Date.now()): string {
  const when = new Date(date ?? Number.NaN);
  const elapsed = now - when.getTime();
  // A date in the future, like one under a minute old, is "now".
  if (elapsed < minute) return translate("now");
  if (elapsed < hour) return translate("{n}m", { n: Math.floor(elapsed / minute) });
  if (elapsed < 24 * hour) return translate("{n}h", { n: Math.floor(elapsed / hour) });
  const otherYear = when.getFullYear() !== new Date(now).getFullYear();
  return dateFormat(getLocale(), otherYear).format(when);
}
