// Guarded access to the two places the interface remembers its theme and language: local storage
// and a cookie mirror. Every access may fail (storage disabled, quota, a sandboxed document) and a
// failure only means "absent" or "not written".
//
// In the desktop web view the page lives on the custom scheme orvanta://, where the engine keeps no
// cookies: reads find none and writes are dropped, so local storage alone carries the theme and the
// language there. The cookie mirror is kept for pages served over http(s), where it works.

const ONE_YEAR_SECONDS = 31_536_000;

export function readStored(key: string): string | null {
  try {
    return window.localStorage.getItem(key);
  } catch {
    return null;
  }
}

export function writeStored(key: string, value: string): void {
  try {
    window.localStorage.setItem(key, value);
  } catch {
    // Not remembered this time; the current page still shows the value.
  }
}

/** The first cookie of that name (at the start or after ";" and blanks), URI-decoded; null if absent or undecodable. */
export function readCookie(name: string): string | null {
  try {
    for (const part of document.cookie.split(";")) {
      const entry = part.replace(/^\s+/, "");
      if (entry.startsWith(`${name}=`)) return decodeURIComponent(entry.slice(name.length + 1));
    }
  } catch {
    // An undecodable value or a document without cookie access counts as no cookie.
  }
  return null;
}

/** Writes a year-long, site-wide preference cookie; Secure only on https pages. */
export function writePreferenceCookie(name: string, value: string): void {
  try {
    const secure = window.location.protocol === "https:" ? "; Secure" : "";
    document.cookie = `${name}=${encodeURIComponent(value)}; Path=/; Max-Age=${ONE_YEAR_SECONDS}; SameSite=Lax${secure}`;
  } catch {
    // See readCookie: cookies may be unavailable; storage still holds the preference.
  }
}
