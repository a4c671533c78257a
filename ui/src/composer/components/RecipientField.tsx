import { useEffect, useId, useRef, useState, type KeyboardEvent, type ReactNode, type Ref } from "react";
import { insertSuggestion, lastRecipientToken, type RecipientSuggestion } from "../model/recipient-text";
import { minTokenLength, useRecipientSuggestions, type SuggestFn } from "./use-recipient-suggestions";

export const closeAfterBlurMs = 120;

export interface RecipientFieldProps {
  label: string;
  value: string;
  onChange: (text: string) => void;
  placeholder: string;
  trailing?: ReactNode;
  /** Takes the focus when it appears (a field the user has just asked for). */
  autoFocus?: boolean;
  inputRef?: Ref<HTMLInputElement>;
  /** Where suggestions come from: the composer's service client, a fake in tests. */
  suggest: SuggestFn;
}

/** The option one step up or down from `active` (-1: none yet), going round at either end. */
const stepOption = (active: number, count: number, step: 1 | -1): number =>
  active < 0 ? (step > 0 ? 0 : count - 1) : (active + step + count) % count;

/** A free-text address line with suggestions for the address being typed. */
export function RecipientField(props: RecipientFieldProps) {
  const { label, value, onChange, placeholder, trailing = null, autoFocus = false, inputRef, suggest } = props;
  const [open, setOpen] = useState(false);
  const token = lastRecipientToken(value);
  const { suggestions, searching } = useRecipientSuggestions(token, open, suggest);
  // The option the arrow keys have marked; a new answer starts unmarked again.
  const [active, setActive] = useState(-1);
  useEffect(() => setActive(-1), [suggestions, open]);
  const inputId = useId();
  const listId = useId();
  const optionId = (index: number) => `${listId}-${index}`;
  const blurTimer = useRef<number | undefined>(undefined);
  useEffect(() => () => window.clearTimeout(blurTimer.current), []);
  const listShown = open && (suggestions.length > 0 || searching);

  useEffect(() => {
    if (active >= 0) document.getElementById(optionId(active))?.scrollIntoView?.({ block: "nearest" });
  });

  const choose = (suggestion: RecipientSuggestion) => {
    onChange(insertSuggestion(value, suggestion));
    setOpen(false);
  };

  const onKeyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    if (!listShown) return;
    if (event.key === "Escape") {
      // Only the list goes: nothing around the field reacts to this press.
      event.preventDefault();
      event.stopPropagation();
      setOpen(false);
    } else if ((event.key === "ArrowDown" || event.key === "ArrowUp") && suggestions.length > 0) {
      event.preventDefault();
      setActive(stepOption(active, suggestions.length, event.key === "ArrowDown" ? 1 : -1));
    } else if (event.key === "Enter" && active >= 0 && active < suggestions.length) {
      event.preventDefault();
      choose(suggestions[active]!);
    }
  };

  return (
    <div className="recipient">
      <label className="recipient__label" htmlFor={inputId}>
        {label}
      </label>
      <input
        id={inputId}
        ref={inputRef}
        className="recipient__input"
        value={value}
        placeholder={placeholder}
        autoFocus={autoFocus}
        role="combobox"
        aria-autocomplete="list"
        aria-expanded={listShown}
        aria-controls={listShown ? listId : undefined}
        aria-activedescendant={listShown && active >= 0 ? optionId(active) : undefined}
        onChange={(event) => {
          const text = event.target.value;
          onChange(text);
          setOpen(lastRecipientToken(text).length >= minTokenLength);
        }}
        onKeyDown={onKeyDown}
        onBlur={() => {
          // Later, so a click on a suggestion still lands.
          blurTimer.current = window.setTimeout(() => setOpen(false), closeAfterBlurMs);
        }}
      />
      {trailing}
      {listShown && (
        // In the flow of the rows, not over them: the field below stays where it shows and takes
        // its own clicks while the list is open.
        <div className="popover popover--suggest" id={listId} role="listbox">
          {suggestions.length === 0 ? (
            <div className="menu-empty">Searching…</div>
          ) : (
            suggestions.map((suggestion, index) => (
              <button
                key={`${suggestion.email}-${index}`}
                id={optionId(index)}
                type="button"
                role="option"
                aria-selected={index === active}
                tabIndex={-1}
                className={`recipient-option${index === active ? " is-active" : ""}`}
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
