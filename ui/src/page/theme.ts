// The theme preference (light, dark or follow the system), its storage, and the resolved theme on
// the document element, which the style sheet's tokens switch on.
import { useSyncExternalStore } from "react";
import { hasShell } from "../host";
import { readCookie, readStored, writePreferenceCookie, writeStored } from "../i18n/stored-preference";

export type ThemePreference = "system" | "light" | "dark";
export type ResolvedTheme = "light" | "dark";

export const THEME_STORAGE_KEY = "orvanta-theme";
export const THEME_COOKIE = "app_theme";
const DARK_QUERY = "(prefers-color-scheme: dark)";

/** Sends a changed preference to the mail service; connected by the service client when it loads. */
export type ThemeSync = (theme: ThemePreference) => Promise<unknown>;

const subscribers = new Set<() => void>();
let mediaListenerInstalled = false;
let themeSync: ThemeSync | undefined;

export function isThemePreference(value: unknown): value is ThemePreference {
  return value === "system" || value === "light" || value === "dark";
}

/** Storage first, then the cookie, each only when valid; else "system". Read afresh every time. */
export function getThemePreference(): ThemePreference {
  const stored = readStored(THEME_STORAGE_KEY);
  if (isThemePreference(stored)) return stored;
  const cookie = readCookie(THEME_COOKIE);
  return isThemePreference(cookie) ? cookie : "system";
}

export function systemPrefersDark(): boolean {
  try {
    return window.matchMedia(DARK_QUERY).matches;
  } catch {
    return false;
  }
}

export function resolveTheme(preference: ThemePreference = getThemePreference()): ResolvedTheme {
  if (preference === "dark" || preference === "light") return preference;
  return systemPrefersDark() ? "dark" : "light";
}

export function getResolvedTheme(): ResolvedTheme {
  return resolveTheme(getThemePreference());
}

export function applyTheme(theme: ResolvedTheme = getResolvedTheme()): void {
  const root = document.documentElement;
  root.setAttribute("data-theme", theme);
  root.style.colorScheme = theme;
}

export function persistThemePreference(preference: ThemePreference): void {
  writeStored(THEME_STORAGE_KEY, preference);
  writePreferenceCookie(THEME_COOKIE, preference);
}

function notify(): void {
  for (const subscriber of [...subscribers]) subscriber();
}

/**
 * Lets the service client receive changed preferences without the theme store loading it: the
 * store must work on the sign-in screen, before any service code exists on the page.
 */
export function connectThemeSync(sync: ThemeSync | undefined): void {
  themeSync = sync;
}

export function setThemePreference(preference: string, { syncApi = true }: { syncApi?: boolean } = {}): void {
  const normalised: ThemePreference = isThemePreference(preference) ? preference : "system";
  persistThemePreference(normalised);
  applyTheme(resolveTheme(normalised));
  notify();
  if (!syncApi || !themeSync) return;
  const sync = themeSync;
  // The local change stands whatever the service says, or whether it is reachable at all.
  Promise.resolve()
    .then(() => sync(normalised))
    .catch(() => undefined);
}

/** Flips the theme on screen into an explicit preference ("system" becomes light or dark). */
export function toggleTheme(): void {
  setThemePreference(getResolvedTheme() === "dark" ? "light" : "dark");
}

/** Once at start-up: apply the stored theme and follow the system's scheme while it is "system". */
export function initTheme(): void {
  applyTheme();
  if (mediaListenerInstalled || typeof window.matchMedia !== "function") return;
  let query: MediaQueryList;
  try {
    query = window.matchMedia(DARK_QUERY);
  } catch {
    return;
  }
  const onChange = () => {
    if (getThemePreference() !== "system") return;
    applyTheme(resolveTheme("system"));
    notify();
  };
  if (typeof query.addEventListener === "function") query.addEventListener("change", onChange);
  else if (typeof query.addListener === "function") query.addListener(onChange);
  else return;
  mediaListenerInstalled = true;
}

export function subscribeTheme(callback: () => void): () => void {
  subscribers.add(callback);
  return () => {
    subscribers.delete(callback);
  };
}

export function useThemePreference(): ThemePreference {
  return useSyncExternalStore(subscribeTheme, getThemePreference, () => "system");
}

export function useResolvedTheme(): ResolvedTheme {
  return useSyncExternalStore(subscribeTheme, getResolvedTheme, () => "light");
}

/** True inside the desktop program: the entry module marks the document, the shell injects its global. */
export function isDesktopApp(): boolean {
  if (typeof window === "undefined") return false;
  return document.documentElement.classList.contains("desktop-app") || hasShell();
}
