// The rail's switch and removal: the confirmation of a removal, its busy mark, and the error text
// shown under the profile button.
import { useState } from "react";
import { translate } from "../../i18n";
import type { ConfirmDialogProps } from "../../kit/ConfirmDialog";
import type { AccountSummary } from "../../service";

interface AccountActionsInput {
  accounts: readonly AccountSummary[];
  activeAddress: string;
  userEmail: string;
  onSwitchAccount: (email: string) => unknown;
  onRemoveAccount: (email: string) => Promise<unknown>;
}

export interface AccountActions {
  switchTo: (email: string) => void;
  askRemoval: (account: AccountSummary) => void;
  removalDialog: ConfirmDialogProps;
  /** The last switch or removal failure, until the next attempt. */
  error: string;
}

export function useAccountActions({
  accounts,
  activeAddress,
  userEmail,
  onSwitchAccount,
  onRemoveAccount,
}: AccountActionsInput): AccountActions {
  const [confirming, setConfirming] = useState<AccountSummary | null>(null);
  const [removing, setRemoving] = useState("");
  const [error, setError] = useState("");

  const switchTo = (email: string) => {
    if (email === activeAddress) return;
    setError("");
    // Not awaited: the rail shows no busy state, only a failure.
    Promise.resolve()
      .then(() => onSwitchAccount(email))
      .catch(() => setError(translate("Could not switch accounts. Please try again.")));
  };

  const remove = async () => {
    if (!confirming || removing) return;
    const email = confirming.email;
    setRemoving(email);
    setError("");
    try {
      await onRemoveAccount(email);
    } catch {
      setError(translate("Could not remove the account. Please try again."));
    } finally {
      setRemoving("");
      setConfirming(null);
    }
  };

  const activeNote =
    confirming && confirming.email === userEmail && accounts.length > 1
      ? translate("Removing the active account will switch to another signed-in mailbox.")
      : "";

  return {
    switchTo,
    askRemoval: setConfirming,
    error,
    removalDialog: {
      open: confirming !== null,
      variant: "danger",
      title: translate("Remove account"),
      confirmLabel: translate("Remove account"),
      message: confirming
        ? `${translate("Remove {email} from this browser?", { email: confirming.email })} ${activeNote}`
        : "",
      busy: removing !== "",
      onConfirm: () => void remove(),
      onCancel: () => {
        if (!removing) setConfirming(null);
      },
    },
  };
}
