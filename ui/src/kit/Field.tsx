import type { ReactNode } from "react";
import "./field.css";

/** A labelled control with an optional hint below it; callers pass translated texts. */
export function Field({ label, hint, children }: { label: string; hint?: string; children: ReactNode }) {
  return (
    <label className="field">
      <span className="field__label">{label}</span>
      {children}
      {hint !== undefined ? <span className="field__hint">{hint}</span> : null}
    </label>
  );
}
