// The pieces the settings list cards are built of: a list body, a row's icon button, the editor's
// actions. Callers pass translated texts.
import type { GlyphName } from "../kit/glyphs";
import type { ReactNode } from "react";
import { translate } from "../i18n";
import { SettingsEmptyState } from "./SettingsEmptyState";
import { SettingsIcon } from "./SettingsIcon";

/** A list card's flush body: its empty state, or the rows. */
export function ListBody({
  empty,
  children,
}: {
  empty: { icon: GlyphName; title: string; text: string } | null;
  children: ReactNode;
}) {
  return (
    <div className="set-card__body set-card__body--flush">
      {empty ? <SettingsEmptyState {...empty} /> : <ul className="set-rows">{children}</ul>}
    </div>
  );
}

export function RowButton({
  icon,
  title,
  danger = false,
  disabled = false,
  onClick,
}: {
  icon: GlyphName;
  title: string;
  danger?: boolean;
  disabled?: boolean;
  onClick: () => void;
}) {
  return (
    <button
      type="button"
      className={`icon-btn${danger ? " icon-btn--danger" : ""}`}
      title={title}
      aria-label={title}
      disabled={disabled}
      onClick={onClick}
    >
      <SettingsIcon name={icon} />
    </button>
  );
}

/** "Cancel" while an entry is being edited, then the card's primary button. */
export function EditorActions({
  editing,
  onCancel,
  children,
}: {
  editing: boolean;
  onCancel: () => void;
  children: ReactNode;
}) {
  return (
    <div className="set-card__actions">
      {editing ? (
        <button type="button" className="btn btn--secondary btn--md" onClick={onCancel}>
          {translate("Cancel")}
        </button>
      ) : null}
      {children}
    </div>
  );
}
