// A service answer that succeeded may still carry a warning for the user.
export function warningOf(answer: unknown): unknown {
  return typeof answer === "object" && answer !== null ? (answer as { warning?: unknown }).warning : undefined;
}
