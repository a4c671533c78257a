import { translate } from "../i18n";
import { ConfirmDialog } from "../kit/ConfirmDialog";

export interface DeleteDialogProps {
  /** The entry up for deletion, or null while none is. */
  entry: { name?: string } | null;
  deleting: boolean;
  title: string;
  /** The question, with "{name}" standing for the entry's name. */
  message: (name: string) => string;
  onConfirm: () => void;
  onCancel: () => void;
}

/** The confirmation before a list entry is deleted; it cannot be dismissed while the deletion runs. */
export function DeleteDialog({ entry, deleting, title, message, onConfirm, onCancel }: DeleteDialogProps) {
  return (
    <ConfirmDialog
      open={entry !== null}
      title={title}
      message={message(entry?.name ?? "")}
      confirmLabel={translate("Delete")}
      busy={deleting}
      onConfirm={onConfirm}
      onCancel={onCancel}
    />
  );
}
