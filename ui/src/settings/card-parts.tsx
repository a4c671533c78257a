// The pieces the settings cards are built of: a head, a list body, a row's icon button, the
// editor's actions. Callers pass translated texts.
import type { GlyphName } from "../kit/glyphs";
import type { ReactNode } from "react";
import { translate } from "../i18n";
import { SettingsEmptyState } from "./SettingsEmptyState";
import { SettingsIcon } from "./SettingsIcon";

export function CardHead({ title, desc }: { title: string; desc?: string }) {
  return (
    <div className="set-card__head">
      <h3 className="set-card__title">{title}</h3>
      {desc !== undefined ? <p className="set-card__desc">{desc}</p> : null}
    </div>
  );
}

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
export function EditorActions({ editing, onCancel, children }: { editing: boolean; onCancel: () => void; children: ReactNode }) {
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

/** A labelled control with an optional hint below it. */
export function Field({ label, hint, children }: { label: string; hint?: string; children: ReactNode }) {
  return (
    <label className="field">
      <span className="field__label">{label}</span>
      {children}
      {hint !== undefined ? <span className="field__hint">{hint}</span> : null}
    </label>
  );
}
