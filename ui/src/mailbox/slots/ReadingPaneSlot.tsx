// What the mail view shows where the reading pane goes when the entry hands in none: only the
// message's state (empty, loading, failed) or its subject and text.
import { translate } from "../../i18n";
import { isLoadedMessage } from "../model/rows";
import type { ReadingPaneProps } from "./pane-props";

export function ReadingPaneSlot({ message, loading }: ReadingPaneProps) {
  if (loading) return <div className="reading-state" aria-busy="true" />;
  if (!message) {
    return (
      <div className="reading-state">
        <h2 className="reading-state__title">{translate("Select an email")}</h2>
      </div>
    );
  }
  if (!isLoadedMessage(message)) {
    return (
      <div className="reading-state">
        <h2 className="reading-state__title">{translate("Could not load email")}</h2>
      </div>
    );
  }
  return (
    <article className="reading-pane">
      <h1 className="reading-subject">{message.subject || "Untitled"}</h1>
      <p className="reading-body">{message.plainBody}</p>
    </article>
  );
}
