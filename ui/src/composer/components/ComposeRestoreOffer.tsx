import { useState } from "react";
import { translate } from "../../i18n";
import type { ComposeRestoreProps } from "../../mailbox";
import { clearComposeStash, readComposeStash, stashAsDraft } from "../model/session-stash";
import { LateSendNotice } from "./LateSendNotice";

/**
 * Above the mail pane: what became of a send whose composer was closed, and the offer of the
 * message that was being written when this mailbox's session ended.
 */
export function ComposeRestoreOffer(props: ComposeRestoreProps) {
  return (
    <>
      <LateSendNotice />
      <RestoreOffer {...props} />
    </>
  );
}

function RestoreOffer({ user, onRestore }: ComposeRestoreProps) {
  // Read on each render: the user's profile may arrive after the mail view first paints.
  const [settled, setSettled] = useState(false);
  const stash = settled ? null : readComposeStash(user?.email);
  if (!stash) return null;
  const settle = () => {
    clearComposeStash();
    setSettled(true);
  };
  return (
    <div className="compose-restore" role="status">
      <span className="compose-restore__text">{translate("The message you were writing when your session ended was kept.")}</span>
      <button
        type="button"
        className="btn btn--primary btn--sm"
        onClick={() => {
          settle();
          onRestore(stashAsDraft(stash));
        }}
      >
        {translate("Restore")}
      </button>
      <button type="button" className="btn btn--secondary btn--sm" onClick={settle}>
        {translate("Discard")}
      </button>
    </div>
  );
}
