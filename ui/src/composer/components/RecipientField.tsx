import { useEffect, useId, useRef, useState, type ReactNode } from "react";
import { api } from "../../service";
import { insertSuggestion, lastRecipientToken, type RecipientSuggestion } from "../model/recipient-text";
import { minTokenLength, useRecipientSuggestions, type SuggestFn } from "./use-recipient-suggestions";

export const closeAfterBlurMs = 120;

export interface RecipientFieldProps {
  label: string;
  value: string;
  onChange: (text: string) => void;
  placeholder: string;
  trailing?: ReactNode;
  /** Where suggestions come from; the service unless a test says otherwise. */
  suggest?: SuggestFn;
}

const serviceSuggestions: SuggestFn = (text) => api.getRecipientSuggestions(text) as Promise<RecipientSuggestion[] | null>;

/** A free-text address line with suggestions for the address being typed. */
export function RecipientField({ label, value, onChange, placeholder, trailing = null, suggest = serviceSuggestions }: RecipientFieldProps) {
  const [open, setOpen] = useState(false);
  const token = lastRecipientToken(value);
  const { suggestions, searching } = useRecipientSuggestions(token, open, suggest);
  const inputId = useId();
  const blurTimer = useRef<number | undefined>(undefined);
  useEffect(() => () => window.clearTimeout(blurTimer.current), []);

  const choose = (suggestion: RecipientSuggestion) => {
    onChange(insertSuggestion(value, suggestion));
    setOpen(false);
  };

  return (
    <div className="recipient">
      <label className="recipient__label" htmlFor={inputId}>
        {label}
      </label>
      <input
        id={inputId}
        className="recipient__input"
        value={value}
        placeholder={placeholder}
        onChange={(event) => {
          const text = event.target.value;
          onChange(text);
          setOpen(lastRecipientToken(text).length >= minTokenLength);
        }}
        onBlur={() => {
          // Later, so a click on a suggestion still lands.
          blurTimer.current = window.setTimeout(() => setOpen(false), closeAfterBlurMs);
        }}
      />
      {trailing}
      {open && (suggestions.length > 0 || searching) && (
        <div className="popover popover--suggest">
          {suggestions.length === 0 ? (
            <div className="menu-empty">Searching…</div>
          ) : (
            suggestions.map((suggestion, index) => (
              <button
                key={`${suggestion.email}-${index}`}
                type="button"
                className="recipient-option"
                onMouseDown={(event) => event.preventDefault()}
                onClick={() => choose(suggestion)}
              >
                <span className="recipient-option__main">
                  <span className="recipient-option__name">{suggestion.name || suggestion.email}</span>
                  {suggestion.name && <span className="recipient-option__email">{suggestion.email}</span>}
                </span>
                <span className="recipient-option__source">{suggestion.source}</span>
              </button>
            ))
          )}
        </div>
      )}
    </div>
  );
}
