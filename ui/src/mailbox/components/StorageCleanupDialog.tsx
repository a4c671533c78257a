import { useEffect, useState } from "react";
import { useStore } from "../../base";
import { translate } from "../../i18n";
import type { Quota } from "../../service";
import { Glyph } from "../../kit/Glyph";
import { QuotaMeter, quotaLevel } from "../../kit/QuotaMeter";
import { formatBytes } from "../../kit/size-text";
import { createStorageCleanup, type StorageCleanupDeps } from "../ops/storage-cleanup";
import { chosenMessages, folderLabel, largeMessageKey, totalSize } from "../presentation";
import "./cleanup-dialog.css";

export interface StorageCleanupDialogProps {
  /** Shown; nothing is rendered while false. Each opening loads the list again. */
  open: boolean;
  /** For the meter, shown only when the mailbox has a limit. */
  quota: Quota | null;
  onClose: () => void;
  /** Messages were deleted (all of them, or the folders before a failure): drop cached lists and reload. */
  onDeleted?: () => void;
  /** The service's largest messages and their permanent deletion; read once, when the dialog mounts. */
  deps: StorageCleanupDeps;
}

/** Lists the largest messages and deletes the ticked ones permanently, one folder after another. */
export function StorageCleanupDialog({ open, quota, onClose, onDeleted, deps }: StorageCleanupDialogProps) {
  const [cleanup] = useState(() => createStorageCleanup(deps));
  const { items, selection, error, deleting, confirming } = useStore(cleanup.store);

  useEffect(() => {
    if (!open) return undefined;
    cleanup.load();
    return cleanup.stopLoading;
  }, [open, cleanup]);

  useEffect(() => {
    if (!open) return undefined;
    const onKeyDown = (event: KeyboardEvent) => {
      if (event.key === "Escape" && !deleting) onClose();
    };
    window.addEventListener("keydown", onKeyDown);
    return () => window.removeEventListener("keydown", onKeyDown);
  }, [open, deleting, onClose]);

  if (!open) return null;

  const chosenSize = formatBytes(totalSize(chosenMessages(items ?? [], selection)));
  const closeUnlessDeleting = () => {
    if (!deleting) onClose();
  };

  const limited = quota?.limitBytes != null;
  const percent = typeof quota?.usedPercent === "number" ? quota.usedPercent : 0;

  return (
    <div className="confirm-modal" role="dialog" aria-modal="true" aria-labelledby="storage-cleanup-title">
      <div className="modal-backdrop" onClick={closeUnlessDeleting} />
      <div className="cleanup-dialog">
        <div className="cleanup-dialog__head">
          <div>
            <h2 className="cleanup-dialog__title" id="storage-cleanup-title">
              {translate("Free up space")}
            </h2>
            <p className="cleanup-dialog__desc">
              {translate(
                "These are the biggest messages in your mailbox — usually the ones with large attachments. Deleting a few of them frees the most space.",
              )}
            </p>
          </div>
          <button
            type="button"
            className="cleanup-dialog__close"
            aria-label={translate("Close")}
            disabled={deleting}
            onClick={onClose}
          >
            <Glyph name="x-mark" className="icon-md" />
          </button>
        </div>
        {limited ? (
          <div className="cleanup-dialog__quota">
            <QuotaMeter percent={Math.min(Math.max(percent, 2), 100)} level={quotaLevel(percent)} />
            <p className="quota-legend">
              {translate("{used} of {limit} used ({pct}%)", {
                used: formatBytes(quota?.usedBytes),
                limit: formatBytes(quota?.limitBytes),
                pct: percent,
              })}
            </p>
          </div>
        ) : null}
        <div className="cleanup-dialog__body">
          {error ? <p className="cleanup-error">{error}</p> : null}
          {items === null ? (
            <p className="cleanup-hint">{translate("Looking for large messages…")}</p>
          ) : items.length === 0 ? (
            <p className="cleanup-hint">
              {translate("No unusually large messages found. Deleting older mail in bulk will help instead.")}
            </p>
          ) : (
            <ul className="cleanup-list">
              {items.map((message) => {
                const key = largeMessageKey(message);
                return (
                  <li key={key} className="cleanup-item">
                    <label className="cleanup-item__label">
                      <input
                        type="checkbox"
                        className="cleanup-item__check"
                        checked={selection.has(key)}
                        disabled={deleting}
                        onChange={() => cleanup.toggle(key)}
                      />
                      <span className="cleanup-item__main">
                        <span className="cleanup-item__subject">
                          {message.hasAttachments ? (
                            <img
                              className="icon-xs"
                              src="/img/icons/paper-clip.svg"
                              alt={translate("Has attachments")}
                            />
                          ) : null}
                          <span className="cleanup-item__subject-text">
                            {message.subject || translate("(no subject)")}
                          </span>
                        </span>
                        <span className="cleanup-item__meta">
                          {message.from ?? ""} · {folderLabel(message.folder)} ·{" "}
                          {message.date ? new Date(message.date).toLocaleDateString() : ""}
                        </span>
                      </span>
                      <span className="cleanup-item__size">{formatBytes(message.size)}</span>
                    </label>
                  </li>
                );
              })}
            </ul>
          )}
        </div>
        <div className="cleanup-dialog__foot">
          <p className="cleanup-dialog__summary">
            {selection.size > 0
              ? translate("{count} selected · frees {size}", { count: selection.size, size: chosenSize })
              : translate("Select the messages you no longer need.")}
          </p>
          <div className="cleanup-dialog__actions">
            <button type="button" className="btn btn--secondary btn--sm" disabled={deleting} onClick={onClose}>
              {translate("Close")}
            </button>
            <button
              type="button"
              className="btn btn--danger btn--sm"
              disabled={deleting || selection.size === 0}
              onClick={cleanup.askToConfirm}
            >
              {deleting ? <span className="spinner spinner--sm" aria-hidden="true" /> : null}
              {translate("Delete permanently")}
            </button>
          </div>
        </div>
        {confirming ? (
          <div className="cleanup-confirm">
            <p className="cleanup-confirm__text">
              {translate(
                "Permanently delete {count} message(s) and free {size}? This cannot be undone — they do not go to Trash.",
                { count: selection.size, size: chosenSize },
              )}
            </p>
            <div className="cleanup-dialog__actions">
              <button
                type="button"
                className="btn btn--secondary btn--sm"
                disabled={deleting}
                onClick={cleanup.cancelConfirmation}
              >
                {translate("Cancel")}
              </button>
              <button
                type="button"
                className="btn btn--danger btn--sm"
                disabled={deleting}
                onClick={() => void cleanup.deleteChosen(onDeleted)}
              >
                {deleting ? <span className="spinner spinner--sm" aria-hidden="true" /> : null}
                {translate("Delete permanently")}
              </button>
            </div>
          </div>
        ) : null}
      </div>
    </div>
  );
}
