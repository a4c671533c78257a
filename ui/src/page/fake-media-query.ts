// A controllable "(prefers-color-scheme: dark)" for tests: jsdom has no matchMedia.
type Listener = (event: MediaQueryListEvent) => void;

export interface FakeColourScheme {
  setDark(dark: boolean): void;
}

/** Installs window.matchMedia; `legacy` offers only the old addListener form. */
export function installColourScheme(dark: boolean, { legacy = false } = {}): FakeColourScheme {
  const listeners = new Set<Listener>();
  let matches = dark;
  const query = {
    get matches() {
      return matches;
    },
    media: "(prefers-color-scheme: dark)",
    addListener: (listener: Listener) => listeners.add(listener),
    removeListener: (listener: Listener) => listeners.delete(listener),
    ...(legacy
      ? {}
      : {
          addEventListener: (_type: string, listener: Listener) => listeners.add(listener),
          removeEventListener: (_type: string, listener: Listener) => listeners.delete(listener),
        }),
  };
  window.matchMedia = (() => query) as unknown as typeof window.matchMedia;
  return {
    setDark(next) {
      matches = next;
      for (const listener of [...listeners]) listener({ matches: next } as MediaQueryListEvent);
    },
  };
}

export function clearCookies(): void {
  for (const entry of document.cookie.split(";")) {
    const name = entry.split("=")[0]?.trim();
    if (name) document.cookie = `${name}=; Path=/; Max-Age=0`;
  }
}
