// A stand-in reading pane for the mail view's tests: the mail view hands it the open message and
// the tests read what it was handed, not how the reader draws it.
import type { ReadingPaneProps } from "./slots/pane-props";

export function StubReadingPane({ message, loading }: ReadingPaneProps) {
  if (loading) return <div aria-busy="true" />;
  if (!message) return <h2>No message</h2>;
  if ("error" in message && message.error) return <h2>Failed message</h2>;
  return <h1>{"subject" in message ? message.subject : ""}</h1>;
}
