// A service answer that succeeded may still carry a warning for the user.
export function warningOf(answer: unknown): unknown {
  return typeof answer === "object" && answer !== null ? (answer as { warning?: unknown }).warning : undefined;
}

/** A failure's own message, when it has one; the caller's fallback text stands in otherwise. */
export function messageOf(failure: unknown): unknown {
  return failure instanceof Error ? failure.message : typeof failure === "string" ? failure : undefined;
}
