// The right-hand column of the mail view: its empty, loading and failed states, and the open message
// (OpenMessage.tsx) with its toolbar, header, labels, thread, body and attachments. Every action but
// the labels is a callback of the mail view.
import { useCallback, useState } from "react";
import { translate } from "../i18n";
import { Glyph } from "../kit/Glyph";
import { onDemand } from "../kit/on-demand";
import { isLoadedMessage, type ReadingPaneProps } from "../mailbox";
import { useFailedSaveListener } from "./attachments/SaveFailureNotice";
import { useSavedFileListener } from "./attachments/SavedFileNotice";
import type { OpenMessageProps, ReadingPaneExtraProps } from "./OpenMessage";
import { ReadingLoading } from "./ReadingLoading";
import "./reader.css";

export function ReadingEmptyState() {
  return (
    <div className="reading-state">
      <div className="reading-state__badge">
        <Glyph name="envelope" className="reading-state__icon" />
      </div>
      <h2 className="reading-state__title">{translate("Select an email")}</h2>
      <p className="reading-state__text">{translate("Choose a message from the list to read it here.")}</p>
    </div>
  );
}

function ReadingError() {
  return (
    <div className="reading-state">
      <div className="reading-state__badge reading-state__badge--error">
        <Glyph name="exclamation-triangle" className="reading-state__icon--error" />
      </div>
      <h2 className="reading-state__title">{translate("Could not load email")}</h2>
      <p className="reading-state__text">{translate("Try selecting it again.")}</p>
    </div>
  );
}

// The open message arrives as a chunk the first time a message is shown; meanwhile the pane keeps the
// look it has while the message itself loads.
const OpenMessage = onDemand<OpenMessageProps>(
  () => import("./OpenMessage").then((module) => module.OpenMessage),
  ReadingLoading,
);

export function ReadingPane(props: ReadingPaneProps & ReadingPaneExtraProps) {
  useFailedSaveListener();
  useSavedFileListener();
  // The opened thread entries outlive the message: an entry that shows up again keeps its state.
  const [expanded, setExpanded] = useState<ReadonlySet<string>>(() => new Set());
  const toggleThreadEntry = useCallback((key: string) => {
    setExpanded((previous) => {
      const next = new Set(previous);
      if (next.has(key)) next.delete(key);
      else next.add(key);
      return next;
    });
  }, []);
  const shown = props.message && isLoadedMessage(props.message) ? props.message : null;
  if (!shown) {
    if (props.loading) return <ReadingLoading />;
    return props.message ? <ReadingError /> : <ReadingEmptyState />;
  }
  // While the next message loads, the last one stays laid out under the loading look rather than
  // being taken down: its message frame, whose script already runs, then takes the next body at once.
  return <OpenMessage {...props} message={shown} expanded={expanded} onToggleThreadEntry={toggleThreadEntry} />;
}
