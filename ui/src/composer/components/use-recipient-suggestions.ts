// Suggestions for the address being typed: asked after a pause in typing, and only the answer to
// the latest question is shown.
import { useEffect, useRef, useState } from "react";
import type { RecipientSuggestion } from "../model/recipient-text";

export const minTokenLength = 2;
export const suggestDelayMs = 150;

export type SuggestFn = (text: string) => Promise<RecipientSuggestion[] | null | undefined>;

export function useRecipientSuggestions(token: string, open: boolean, suggest: SuggestFn) {
  const [suggestions, setSuggestions] = useState<RecipientSuggestion[]>([]);
  const [searching, setSearching] = useState(false);
  const counter = useRef(0);

  useEffect(() => {
    if (!open || token.length < minTokenLength) {
      setSuggestions([]);
      return;
    }
    counter.current += 1;
    const request = counter.current;
    const latest = () => request === counter.current;
    const timer = window.setTimeout(() => {
      setSearching(true);
      suggest(token)
        .then((list) => {
          if (latest()) setSuggestions(Array.isArray(list) ? list : []);
        })
        .catch(() => {
          if (latest()) setSuggestions([]);
        })
        .finally(() => {
          if (latest()) setSearching(false);
        });
    }, suggestDelayMs);
    return () => window.clearTimeout(timer);
  }, [open, token, suggest]);

  return { suggestions, searching };
}
