// The recipient lines are free text; suggestions only ever replace the address being typed.

export interface RecipientSuggestion {
  name?: string;
  email: string;
  source?: string;
}

/** The address being typed: what follows the last comma or semicolon, trimmed. */
export function lastRecipientToken(text: string): string {
  const cut = Math.max(text.lastIndexOf(","), text.lastIndexOf(";"));
  return text.slice(cut + 1).trim();
}

/** The line with the address being typed replaced by the suggestion, ready for the next one. */
export function insertSuggestion(text: string, suggestion: RecipientSuggestion): string {
  const cut = Math.max(text.lastIndexOf(","), text.lastIndexOf(";"));
  const kept = cut < 0 ? "" : `${text.slice(0, cut + 1).trimEnd()} `;
  const person = suggestion.name ? `${suggestion.name} <${suggestion.email}>` : suggestion.email;
  return `${kept}${person}, `;
}
