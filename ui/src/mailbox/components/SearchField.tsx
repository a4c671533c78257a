import { useEffect, useRef, useState } from "react";
import { translate } from "../../i18n";
import { Glyph } from "../../kit/Glyph";

/** The wait after the last change before a search is applied. */
export const searchDebounceMs = 400;

/** The search text to apply: as typed when its trimmed form has 3 characters or more, else "". */
export const searchTextToApply = (text: string): string => (text.trim().length >= 3 ? text : "");

export interface SearchFieldProps {
  /** The search the mail view holds; a change replaces the field's text. */
  searchQuery: string;
  onSearch: (text: string) => void;
  drafts: boolean;
}

/** The list's search input: applies its text 400 ms after the last change (and after the first render). */
export function SearchField({ searchQuery, onSearch, drafts }: SearchFieldProps) {
  const [text, setText] = useState(searchQuery);
  const onSearchRef = useRef(onSearch);
  onSearchRef.current = onSearch;

  // The mail view's text replaces the field's (a folder change clears it).
  useEffect(() => setText(searchQuery), [searchQuery]);

  useEffect(() => {
    const timer = setTimeout(() => onSearchRef.current(searchTextToApply(text)), searchDebounceMs);
    return () => clearTimeout(timer);
  }, [text]);

  return (
    <div className={`list-search${drafts ? " list-search--drafts" : ""}`}>
      <Glyph name="magnifying-glass" className="list-search__icon" />
      <input
        type="search"
        className="list-search__input"
        placeholder={translate("Search messages…")}
        value={text}
        onChange={(event) => setText(event.target.value)}
      />
    </div>
  );
}
