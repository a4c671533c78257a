// The theme preference (light, dark or follow the system), its storage, and the resolved theme on
// the document element, which the style sheet's tokens switch on.
import { hasShell } from "../host";
import { createStore, readCookie, readStored, useStore, writePreferenceCookie, writeStored } from "../base";

export type ThemePreference = "system" | "light" | "dark";
export type ResolvedTheme = "light" | "dark";

export const THEME_STORAGE_KEY = "orvanta-theme";
export const THEME_COOKIE = "app_theme";
const DARK_QUERY = "(prefers-color-scheme: dark)";

/** Sends a changed preference to the mail service; connected by the service client when it loads. */
export type ThemeSync = (theme: ThemePreference) => Promise<unknown>;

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

interface ThemeState {
  preference: ThemePreference;
  /** The theme on the document, as applied; before anything applied one, the one it would be. */
  resolved: ResolvedTheme;
}

// One object per pair, so the store's `Object.is` check sees an unchanged state as unchanged.
const themeStates = new Map<string, ThemeState>();

function themeState(preference: ThemePreference, resolved: ResolvedTheme): ThemeState {
  const key = `${preference} ${resolved}`;
  let state = themeStates.get(key);
  if (!state) {
    state = Object.freeze({ preference, resolved });
    themeStates.set(key, state);
  }
  return state;
}

// The snapshot is read from storage and the document, the theme's only records, so a change of the
// system scheme shows as a change of the applied theme once the listener below applied it.
const themeStore = createStore((): ThemeState => {
  const preference = getThemePreference();
  const applied = document.documentElement.getAttribute("data-theme");
  return themeState(preference, applied === "dark" || applied === "light" ? applied : resolveTheme(preference));
});

export function persistThemePreference(preference: ThemePreference): void {
  writeStored(THEME_STORAGE_KEY, preference);
  writePreferenceCookie(THEME_COOKIE, preference);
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
  themeStore.update(() => {
    persistThemePreference(normalised);
    applyTheme(resolveTheme(normalised));
  });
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
    themeStore.update(() => applyTheme(resolveTheme("system")));
  };
  if (typeof query.addEventListener === "function") query.addEventListener("change", onChange);
  else if (typeof query.addListener === "function") query.addListener(onChange);
  else return;
  mediaListenerInstalled = true;
}

export const subscribeTheme = themeStore.subscribe;

export function useThemePreference(): ThemePreference {
  return useStore(themeStore, (state) => state.preference);
}

export function useResolvedTheme(): ResolvedTheme {
  return useStore(themeStore, (state) => state.resolved);
}

/** True inside the desktop program: the entry module marks the document, the shell injects its global. */
export function isDesktopApp(): boolean {
  if (typeof window === "undefined") return false;
  return document.documentElement.classList.contains("desktop-app") || hasShell();
}
