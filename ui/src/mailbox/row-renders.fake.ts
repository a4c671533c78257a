// A test fixture that records which message rows render: the list's row stands in for the real one
// through `vi.mock`, with the same memo comparison, so what it records is what the real row would do.
import { memo, type FunctionComponent } from "react";
import type { MessageSummary } from "../service";
import type * as RowModule from "./components/EmailRow";
import type { EmailRowProps } from "./components/EmailRow";

const rendered: MessageSummary["uid"][] = [];

/** The uids of the rows rendered since the last call, in render order. */
export function takeRowRenders(): MessageSummary["uid"][] {
  return rendered.splice(0);
}

export function countingRows(actual: typeof RowModule): typeof RowModule {
  // React's typings hide what memo() keeps: the wrapped component and the comparison.
  const render = Reflect.get(actual.EmailRow, "type") as FunctionComponent<EmailRowProps>;
  // A custom comparison would have to be copied here too; the row relies on shallow props.
  if (Reflect.get(actual.EmailRow, "compare") != null)
    throw new Error("the row's memo comparison changed: record it here too");
  return {
    ...actual,
    EmailRow: memo(function EmailRow(props: EmailRowProps) {
      rendered.push(props.msg.uid);
      return render(props);
    }),
  };
}
