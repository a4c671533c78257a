// Links that a message asks to open leave the program: web pages for the system browser, mail
// addresses for the mail program. Nothing else is opened.

const allowedScheme = /^(?:https?|mailto):/i;

export function isAllowedExternalUrl(text: string): boolean {
  return allowedScheme.test(text);
}

/** Opens the value outside the program when it is a web or mail link; true when it tried. */
export function openExternalUrl(value: unknown): boolean {
  const url = String(value ?? "").trim();
  if (!url || !isAllowedExternalUrl(url)) return false;
  try {
    if (window.__orvantaOpenExternal) {
      window.__orvantaOpenExternal(url);
      return true;
    }
  } catch {
    // The hook failed: the page's own way below.
  }
  window.open(url, "_blank", "noopener,noreferrer");
  return true;
}
