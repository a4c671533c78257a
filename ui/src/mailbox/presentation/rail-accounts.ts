// The account rail's derived view: which accounts it lists, which is active, what a badge reads.
import type { AccountSummary } from "../../service";

/** The rail shows at most this many accounts; with fewer it offers to add one. */
export const maxRailAccounts = 10;

/** The user fields the rail and sidebar read. */
export interface RailUser {
  email?: string;
  name?: string;
  photo?: string;
}

/** The given accounts, or the signed-in user alone (as the active one), or nothing. */
export function railAccountList(accounts: readonly AccountSummary[], user: RailUser | null): AccountSummary[] {
  if (accounts.length > 0) return [...accounts];
  if (!user?.email) return [];
  return [
    { email: user.email, accountId: "", active: true, photo: user.photo ?? "", name: user.name ?? "", unreadCount: 0 },
  ];
}

/** The first account marked active, else the user's address, else the first account's. */
export function activeRailAddress(list: readonly AccountSummary[], user: RailUser | null): string {
  return list.find((account) => account.active)?.email || user?.email || list[0]?.email || "";
}

/** An unread count as a whole number of at least 0; anything that is no number counts as 0. */
export function unreadOf(value: unknown): number {
  const count = Number(value);
  return Number.isFinite(count) && count > 0 ? count : 0;
}

/** The badge text: the count, capped at "99+". */
export const badgeText = (count: number): string => (count > 99 ? "99+" : String(count));

/** The first character, upper-cased, of the first non-blank text; "?" when there is none. */
export function initialOf(...texts: (string | null | undefined)[]): string {
  const text = texts.map((candidate) => (candidate ?? "").trim()).find(Boolean);
  return text ? text.charAt(0).toUpperCase() : "?";
}
