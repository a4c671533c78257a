// The labels on the open message: loaded per message, changed optimistically, and put right by
// the service's answer (or undone when it refuses).
import { createStateStore, type StateStore } from "../../base";
import type { Label } from "../../service";
import type { ReaderApi } from "../reader-api";

type Uid = number | string;

export interface MessageLabel {
  id: number | string;
  label: Label;
}

/** The requests the labels make; the service client in the program, a fake in tests. */
export type MessageLabelApi = Pick<ReaderApi, "getMessageLabels" | "addMessageLabel" | "removeMessageLabel">;

export interface MessageLabelsState {
  applied: readonly MessageLabel[];
}

export interface MessageLabels {
  store: StateStore<MessageLabelsState>;
  /** Shows the labels of another message (none when there is no message) and loads them. */
  open(uid: Uid | null | undefined, folder: string): void;
  /** Puts the label on the open message or takes it off; `onChanged` hears of each change the service took. */
  toggle(label: Label, onChanged?: () => void): Promise<void>;
}

const temporaryPrefix = "temp-";
const labelKey = (entry: MessageLabel): string => String(entry.label?.id);
const messageKey = (uid: Uid | null | undefined, folder: string): string => `${folder}\u0000${uid ?? ""}`;
const yieldToEventLoop = () => new Promise<void>((resolve) => setTimeout(resolve, 0));
const asLabels = (answer: readonly MessageLabel[] | null): readonly MessageLabel[] => answer ?? [];

export function createMessageLabels(api: MessageLabelApi): MessageLabels {
  const store = createStateStore<MessageLabelsState>({ applied: [] });
  const update = (change: (list: readonly MessageLabel[]) => readonly MessageLabel[]) =>
    store.set((state) => ({ applied: change(state.applied) }));
  let shown: { uid: Uid | null | undefined; folder: string; key: string } = {
    uid: null,
    folder: "",
    key: messageKey(null, ""),
  };
  // Only the latest opening's load is shown; an earlier one may answer after it.
  let loadTicket = 0;
  // Labels removed while their add still runs; they belong to the message they were removed on.
  let removals = new Set<string>();

  function open(uid: Uid | null | undefined, folder: string): void {
    shown = { uid, folder, key: messageKey(uid, folder) };
    removals = new Set();
    const ticket = ++loadTicket;
    update(() => []);
    if (uid === null || uid === undefined) return;
    api.getMessageLabels(folder, uid).then(
      (answer) => ticket === loadTicket && update(() => asLabels(answer)),
      () => ticket === loadTicket && update(() => []),
    );
  }

  async function toggle(label: Label, onChanged?: () => void): Promise<void> {
    const { uid, folder, key: opened } = shown;
    if (uid === null || uid === undefined || label.id === null || label.id === undefined) return;
    const key = String(label.id);
    const ownRemovals = removals;
    const stillOpen = () => shown.key === opened;
    const existing = store.get().applied.find((entry) => labelKey(entry) === key);

    if (existing) {
      update((list) => list.filter((entry) => entry !== existing));
      if (String(existing.id).startsWith(temporaryPrefix)) {
        ownRemovals.add(key); // the running add takes it off again when it returns
        return;
      }
      await yieldToEventLoop();
      try {
        await api.removeMessageLabel(existing.id);
        onChanged?.();
      } catch (error) {
        console.error("Label remove failed", error);
        if (stillOpen()) update((list) => (list.some((entry) => labelKey(entry) === key) ? list : [...list, existing]));
      }
      return;
    }

    ownRemovals.delete(key);
    const temporary: MessageLabel = { id: `${temporaryPrefix}${key}`, label };
    update((list) => (list.some((entry) => labelKey(entry) === key) ? list : [...list, temporary]));
    await yieldToEventLoop();
    try {
      await api.addMessageLabel({ labelId: label.id, folder, uid });
      let fresh = asLabels(await api.getMessageLabels(folder, uid));
      if (ownRemovals.has(key)) {
        ownRemovals.delete(key);
        const added = fresh.find((entry) => labelKey(entry) === key);
        if (added) {
          try {
            await api.removeMessageLabel(added.id);
          } catch (error) {
            console.error("Label remove failed", error);
          }
        }
        try {
          fresh = asLabels(await api.getMessageLabels(folder, uid));
        } catch {
          // The list read before the removal is the best there is.
        }
      }
      if (stillOpen()) update(() => fresh);
      onChanged?.();
    } catch (error) {
      console.error("Label add failed", error);
      ownRemovals.delete(key);
      if (stillOpen()) update((list) => list.filter((entry) => entry.id !== temporary.id));
    }
  }

  return { store, open, toggle };
}
