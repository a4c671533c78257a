import { useRef } from "react";
import { translate } from "../i18n";
import { useDialogKeyboard } from "./use-dialog-keyboard";

export interface ConfirmDialogProps {
  open: boolean;
  title: string;
  message?: string;
  confirmLabel?: string;
  cancelLabel?: string;
  variant?: "danger" | "primary";
  /** The action runs: both buttons are disabled and the dialog cannot be dismissed. */
  busy?: boolean;
  onConfirm: () => void;
  onCancel: () => void;
}

/** Guards a destructive or far-reaching action; the confirm button takes focus, so Enter confirms. */
export function ConfirmDialog({
  open,
  title,
  message,
  confirmLabel,
  cancelLabel,
  variant = "danger",
  busy = false,
  onConfirm,
  onCancel,
}: ConfirmDialogProps) {
  const confirmRef = useRef<HTMLButtonElement>(null);
  const cancelUnlessBusy = busy ? undefined : onCancel;
  useDialogKeyboard(open, cancelUnlessBusy, confirmRef, [busy, onCancel]);
  if (!open) return null;

  return (
    <div className="confirm-modal" role="dialog" aria-modal="true" aria-labelledby="confirm-modal-title">
      <div className="modal-backdrop" onClick={cancelUnlessBusy} />
      <div className="confirm-dialog">
        <div className="confirm-dialog__body">
          <h2 className="confirm-dialog__title" id="confirm-modal-title">
            {title}
          </h2>
          {message ? <p className="confirm-dialog__text">{message}</p> : null}
        </div>
        <div className="confirm-dialog__foot">
          <button type="button" className="btn btn--secondary btn--sm" disabled={busy} onClick={onCancel}>
            {cancelLabel ?? translate("Cancel")}
          </button>
          <button
            ref={confirmRef}
            type="button"
            className={`btn btn--sm ${variant === "danger" ? "btn--danger" : "btn--primary"}`}
            disabled={busy}
            onClick={onConfirm}
          >
            {busy ? <span className="spinner spinner--sm" aria-hidden="true" /> : null}
            {confirmLabel ?? translate("Confirm")}
          </button>
        </div>
      </div>
    </div>
  );
}
