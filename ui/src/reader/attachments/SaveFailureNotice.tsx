// Tells the user which attachments could not be saved, and why, until they dismiss it.
import { useEffect } from "react";
import { pendingDisposer } from "../../host";
import { translate } from "../../i18n";
import { useStore } from "../../base";
import { Glyph } from "../../kit/Glyph";
import { listenForFailedSaves, saveFailures, type SaveFailure, type SaveFailures } from "./save-failures";

export function saveFailureText({ name, reason }: SaveFailure): string {
  return reason
    ? translate("Could not save {name}: {reason}", { name, reason })
    : translate("Could not save {name}.", { name });
}

/** Listens for the host's failed saves while the reader is shown. */
export function useFailedSaveListener(target: SaveFailures = saveFailures): void {
  useEffect(() => pendingDisposer(listenForFailedSaves(target)), [target]);
}

export function SaveFailureNotice({ failures = saveFailures }: { failures?: SaveFailures }) {
  const shown = useStore(failures.store, (state) => state.failures);
  if (shown.length === 0) return null;
  return (
    <div className="reading-save-failure" role="alert">
      <Glyph name="exclamation-triangle" className="icon-md reading-save-failure__icon" />
      <ul className="reading-save-failure__list">
        {shown.map((failure, index) => (
          <li key={index} className="reading-save-failure__text">
            {saveFailureText(failure)}
          </li>
        ))}
      </ul>
      <button type="button" className="reading-save-failure__dismiss" onClick={failures.dismiss}>
        {translate("Dismiss")}
      </button>
    </div>
  );
}
