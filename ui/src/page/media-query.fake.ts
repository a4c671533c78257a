// A controllable "(prefers-color-scheme: dark)" for tests: jsdom has no matchMedia.
type Listener = (event: MediaQueryListEvent) => void;

/** Which listener forms the query offers: the standard `addEventListener("change")`, the older `addListener`, or both. */
export type ListenerForms = "both" | "standard" | "legacy";

export interface FakeColourScheme {
  /** Changes the scheme and tells every listener added through either form. */
  setDark(dark: boolean): void;
  /** How many listeners each form holds now. */
  listenerCounts(): { standard: number; legacy: number };
}

/** Installs window.matchMedia; each form keeps its own listeners, so a test sees which one was used. */
export function installColourScheme(
  dark: boolean,
  { forms = "both" }: { forms?: ListenerForms } = {},
): FakeColourScheme {
  const standard = new Set<Listener>();
  const legacy = new Set<Listener>();
  let matches = dark;
  const query = {
    get matches() {
      return matches;
    },
    media: "(prefers-color-scheme: dark)",
    ...(forms === "standard"
      ? {}
      : {
          addListener: (listener: Listener) => legacy.add(listener),
          removeListener: (listener: Listener) => legacy.delete(listener),
        }),
    ...(forms === "legacy"
      ? {}
      : {
          addEventListener: (type: string, listener: Listener) => {
            if (type === "change") standard.add(listener);
          },
          removeEventListener: (type: string, listener: Listener) => {
            if (type === "change") standard.delete(listener);
          },
        }),
  };
  // The stand-in offers only the listener forms asked for, so it is no whole MediaQueryList.
  Object.assign(window, { matchMedia: () => query });
  return {
    setDark(next) {
      matches = next;
      for (const listener of [...standard, ...legacy]) listener({ matches: next } as MediaQueryListEvent);
    },
    listenerCounts: () => ({ standard: standard.size, legacy: legacy.size }),
  };
}
