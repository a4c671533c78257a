// The service's answers mostly repeat what the view already shows (the cached mailbox at start, the
// same page at every refresh). Components are memoized on their props' objects, so a repeated value
// keeps the shown object, a repeated row the shown row: only what really changed renders again.
import type { MessageSummary } from "../../service";
import { rowKey } from "./rows";

/** Whether two values read from JSON hold the same data (members in any order). */
export function sameData(a: unknown, b: unknown): boolean {
  if (Object.is(a, b)) return true;
  if (typeof a !== "object" || typeof b !== "object" || a === null || b === null) return false;
  if (Array.isArray(a) !== Array.isArray(b)) return false;
  if (Array.isArray(a) && Array.isArray(b)) {
    return a.length === b.length && a.every((item, index) => sameData(item, b[index]));
  }
  const left = a as Record<string, unknown>;
  const right = b as Record<string, unknown>;
  const names = Object.keys(left);
  return (
    names.length === Object.keys(right).length &&
    names.every((name) => Object.hasOwn(right, name) && sameData(left[name], right[name]))
  );
}

/**
 * `incoming` with every row that equals a shown row of the same key replaced by the shown object;
 * `shown` itself when the result would hold exactly its rows in its order.
 */
export function keepEqualRows(
  shown: MessageSummary[],
  incoming: readonly MessageSummary[],
  listFolder: string,
): MessageSummary[] {
  const byKey = new Map(shown.map((row) => [rowKey(row, listFolder), row]));
  const kept = incoming.map((row) => {
    const previous = byKey.get(rowKey(row, listFolder));
    return previous !== undefined && sameData(previous, row) ? previous : row;
  });
  const unchanged = kept.length === shown.length && kept.every((row, index) => row === shown[index]);
  return unchanged ? shown : kept;
}

/** The shown value when `incoming` holds the same data, else `incoming`. */
export const keepIfSame = <Value>(shown: Value, incoming: Value): Value =>
  sameData(shown, incoming) ? shown : incoming;

/** A patch of answered fields in which each field holding the shown data is the shown value. */
export function keptPatch<State extends object>(state: State, patch: Partial<State>): Partial<State> {
  const kept: Partial<State> = {};
  for (const name of Object.keys(patch) as (keyof State)[])
    kept[name] = keepIfSame(state[name], patch[name]) as State[keyof State];
  return kept;
}
