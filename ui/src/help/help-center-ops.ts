import { createStateStore, type StateStore } from "../base";
import { helpQuery, type TopicChoice } from "./help-search";

// The help center's state and what the user does to it. The view shows what this state says; the
// two outside effects (scrolling a guide into view, the clipboard) come in as dependencies.

export interface HelpCenterState {
  searchText: string;
  topic: TopicChoice;
  /** The key of the article the user opened; "" for none. */
  openArticle: string;
  /** The copy key of the connection value just copied; "" for none. */
  copied: string;
}

export interface HelpCenterDeps {
  /** Scrolls the guide of a topic into view. */
  scrollToTopic(topic: string): void;
  writeClipboard(text: string): Promise<void>;
  nextFrame(run: () => void): void;
}

/** How long a copied value stays marked. */
export const copiedMarkMs = 1_600;

export interface HelpCenterOps {
  store: StateStore<HelpCenterState>;
  /** A change the user typed: it also brings back every topic. */
  typeSearch(text: string): void;
  /** The clear button: the chosen topic stays. */
  clearSearch(): void;
  chooseTopic(topic: string): void;
  showAllTopics(): void;
  isArticleOpen(key: string): boolean;
  toggleArticle(key: string): void;
  copy(value: string, copyKey: string): Promise<void>;
  /** Stops the pending copied-mark timers. */
  dispose(): void;
}

export function createHelpCenter(deps: HelpCenterDeps): HelpCenterOps {
  const store = createStateStore<HelpCenterState>({ searchText: "", topic: "all", openArticle: "", copied: "" });
  const { set } = store;
  const timers = new Set<ReturnType<typeof setTimeout>>();
  const isArticleOpen = (key: string) => key === store.get().openArticle || helpQuery(store.get().searchText) !== "";

  return {
    store,
    typeSearch: (searchText) => set({ searchText, topic: "all" }),
    clearSearch: () => set({ searchText: "" }),
    chooseTopic(topic) {
      set({ topic, searchText: "" });
      deps.nextFrame(() => deps.scrollToTopic(topic));
    },
    // Clearing a search opened every article; none stays open once all topics are back.
    showAllTopics: () => set({ searchText: "", topic: "all", openArticle: "" }),
    isArticleOpen,
    toggleArticle: (key) => set({ openArticle: isArticleOpen(key) ? "" : key }),
    async copy(value, copyKey) {
      try {
        await deps.writeClipboard(value);
      } catch {
        set({ copied: "" });
        return;
      }
      set({ copied: copyKey });
      // Each success has its own timer, which clears whatever is marked when it fires.
      const timer = setTimeout(() => {
        timers.delete(timer);
        set({ copied: "" });
      }, copiedMarkMs);
      timers.add(timer);
    },
    dispose() {
      for (const timer of timers) clearTimeout(timer);
      timers.clear();
    },
  };
}
