import { useEffect } from "react";
import { useStore } from "../../base";
import { translate } from "../../i18n";
import type { ComposeRestoreProps } from "../../mailbox";
import {
  forgetKeptMessage,
  keptAsDraft,
  keptMessageOf,
  keptMessages,
  reloadKeptMessages,
} from "../model/kept-messages";
import { LateSendNotice } from "./LateSendNotice";

/**
 * Above the mail pane: what became of a send whose composer was closed, and the offer of the
 * message that was being written when its composer went without Send or Cancel.
 */
export function ComposeRestoreOffer(props: ComposeRestoreProps) {
  return (
    <>
      <LateSendNotice email={props.user?.email} />
      <RestoreOffer {...props} />
    </>
  );
}

function RestoreOffer({ user, onRestore }: ComposeRestoreProps) {
  const state = useStore(keptMessages);
  // Each mail view starts from what storage holds (a sign-out in this page may have emptied it).
  useEffect(reloadKeptMessages, []);
  // Read on each render: the profile may arrive after the mail view first paints.
  const message = keptMessageOf(state, user?.email);
  if (!message) return null;
  const forget = () => forgetKeptMessage(message.accountId, message.keptAt);
  const text =
    message.reason === "session-ended"
      ? translate("The message you were writing when your session ended was kept.")
      : translate("The message you were writing was kept.");
  return (
    <div className="compose-restore" role="status">
      <span className="compose-restore__text">{text}</span>
      <button
        type="button"
        className="btn btn--primary btn--sm"
        onClick={() => {
          forget();
          onRestore(keptAsDraft(message));
        }}
      >
        {translate("Restore")}
      </button>
      <button type="button" className="btn btn--secondary btn--sm" onClick={forget}>
        {translate("Discard")}
      </button>
    </div>
  );
}
