// The clean-up dialog's work: the service's largest messages, the ticked ones, and their permanent
// deletion one folder after another. Each opening loads the list again; a list that arrives after
// the dialog closed, or after a newer load began, is dropped.
import { createStateStore } from "../../base";
import type { MailApi, MailboxDeps } from "../model/deps";
import { chosenMessages, groupByFolder, largeMessageKey, type LargeMessage } from "../presentation";

export type StorageCleanupDeps = Pick<MailboxDeps, "log" | "translate"> & {
  api: Pick<MailApi, "getLargeMessages" | "deleteMessages">;
};

export interface StorageCleanupState {
  /** Null while the list is on its way. */
  items: LargeMessage[] | null;
  /** Keys of the ticked messages (`largeMessageKey`). */
  selection: ReadonlySet<string>;
  /** Translated when it was set. */
  error: string;
  deleting: boolean;
  /** The second step, which asks before anything is deleted. */
  confirming: boolean;
}

const largestCount = 20;

export function createStorageCleanup({ api, log, translate }: StorageCleanupDeps) {
  const store = createStateStore<StorageCleanupState>({
    items: null,
    selection: new Set(),
    error: "",
    deleting: false,
    confirming: false,
  });
  const { get, set } = store;
  let loadTicket = 0;

  const load = () => {
    const ticket = ++loadTicket;
    const current = () => ticket === loadTicket;
    set({ items: null, error: "" });
    api.getLargeMessages(largestCount).then(
      (answer) => {
        if (!current()) return;
        set({
          items: Array.isArray(answer?.messages) ? (answer.messages as LargeMessage[]) : [],
          selection: new Set(),
        });
      },
      () => {
        if (current()) set({ items: [], error: translate("Could not read the mailbox right now.") });
      },
    );
  };

  /** The folders deleted before a failure are gone: a retry must not ask for them again. */
  const dropDeleted = (deleted: ReadonlySet<string>) =>
    set(({ items, selection }) => ({
      items: (items ?? []).filter((message) => !deleted.has(largeMessageKey(message))),
      selection: new Set([...selection].filter((key) => !deleted.has(key))),
    }));

  return {
    store,
    load,
    /** The dialog closed: a list still on its way is not shown. */
    stopLoading() {
      loadTicket += 1;
    },
    toggle(key: string) {
      set(({ selection }) => {
        const next = new Set(selection);
        if (next.has(key)) next.delete(key);
        else next.add(key);
        return { selection: next };
      });
    },
    askToConfirm() {
      set({ confirming: true });
    },
    cancelConfirmation() {
      set({ confirming: false });
    },
    /**
     * Deletes the ticked messages, a folder at a time, stopping at the first failure. `onDeleted`
     * hears of every deletion that removed messages, so the mail view stops showing them.
     */
    async deleteChosen(onDeleted?: () => void) {
      const { items, selection } = get();
      const chosen = chosenMessages(items ?? [], selection);
      if (chosen.length === 0) return;
      set({ deleting: true, error: "" });
      const deleted = new Set<string>();
      try {
        for (const group of groupByFolder(chosen)) {
          await api.deleteMessages(
            group.folder,
            group.messages.map((message) => message.uid),
          );
          for (const message of group.messages) deleted.add(largeMessageKey(message));
        }
        set({ confirming: false });
        onDeleted?.();
        load();
      } catch (failure) {
        log.error("Could not delete the large messages", failure);
        set({ error: translate("Could not delete those messages. Please try again."), confirming: false });
        if (deleted.size > 0) {
          dropDeleted(deleted);
          onDeleted?.();
        }
      } finally {
        set({ deleting: false });
      }
    },
  };
}

export type StorageCleanup = ReturnType<typeof createStorageCleanup>;
