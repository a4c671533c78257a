// A row's time: "now", "{n}m", "{n}h", then the date. Computed when drawn; nothing ticks.
import { getLocale, translate } from "../../i18n";

const minute = 60_000;
const hour = 60 * minute;

/** The time since `date` as the list shows it, measured against `now`. */
export function relativeTime(date: string | number | Date | null | undefined, now: number = Date.now()): string {
  const when = new Date(date ?? Number.NaN);
  const elapsed = now - when.getTime();
  // A date in the future, like one under a minute old, is "now".
  if (elapsed < minute) return translate("now");
  if (elapsed < hour) return translate("{n}m", { n: Math.floor(elapsed / minute) });
  if (elapsed < 24 * hour) return translate("{n}h", { n: Math.floor(elapsed / hour) });
  const otherYear = when.getFullYear() !== new Date(now).getFullYear();
  return new Intl.DateTimeFormat(getLocale(), {
    month: "short",
    day: "numeric",
    year: otherYear ? "2-digit" : undefined,
  }).format(when);
}
