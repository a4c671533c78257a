/**
 * The service's own failure text in an answer body: the JSON member `error`, else `message`, each
 * trimmed and only when it is a non-blank text; null when the body is not JSON or has neither.
 */
export function serviceErrorMember(body: string): string | null {
  let parsed: unknown;
  try {
    parsed = JSON.parse(body);
  } catch {
    return null;
  }
  if (typeof parsed !== "object" || parsed === null) return null;
  for (const member of ["error", "message"] as const) {
    const value = (parsed as Record<string, unknown>)[member];
    if (typeof value === "string" && value.trim() !== "") return value.trim();
  }
  return null;
}

/** A body short and plain enough to show as it is: under 400 characters and not an HTML page. */
export const isShowableBody = (text: string): boolean => text.length < 400 && !text.startsWith("<");
