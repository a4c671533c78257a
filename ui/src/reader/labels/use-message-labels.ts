// The labels on the open message: loaded per message, changed optimistically, and put right by
// the service's answer (or undone when it refuses).
import { useCallback, useEffect, useRef, useState } from "react";
import type { Label } from "../../service";
import type { ReaderApi } from "../reader-api";

type Uid = number | string;

export interface MessageLabel {
  id: number | string;
  label: Label;
}

/** The requests the labels make; the service client in the program, a fake in tests. */
export type MessageLabelApi = Pick<ReaderApi, "getMessageLabels" | "addMessageLabel" | "removeMessageLabel">;

export interface MessageLabelsInput {
  uid: Uid | null | undefined;
  folder: string;
  api: MessageLabelApi;
  onLabelsChanged?: () => void;
}

const temporaryPrefix = "temp-";
const labelKey = (entry: MessageLabel): string => String(entry.label?.id);
const messageKey = (uid: Uid | null | undefined, folder: string): string => `${folder}\u0000${uid ?? ""}`;
const yieldToEventLoop = () => new Promise<void>((resolve) => setTimeout(resolve, 0));
const asLabels = (answer: readonly unknown[] | null): MessageLabel[] => (answer ?? []) as MessageLabel[];

export function useMessageLabels({ uid, folder, api, onLabelsChanged }: MessageLabelsInput) {
  const [applied, setAppliedState] = useState<MessageLabel[]>([]);
  // The list as the latest change left it, for changes made before React renders again.
  const appliedRef = useRef<MessageLabel[]>([]);
  // Labels removed while their add still runs; they belong to the message they were removed on.
  const removalsRef = useRef(new Set<string>());
  const openRef = useRef(messageKey(uid, folder));
  const changedRef = useRef(onLabelsChanged);
  changedRef.current = onLabelsChanged;

  const update = useCallback((change: (list: MessageLabel[]) => MessageLabel[]) => {
    appliedRef.current = change(appliedRef.current);
    setAppliedState(appliedRef.current);
  }, []);

  useEffect(() => {
    openRef.current = messageKey(uid, folder);
    removalsRef.current = new Set();
    update(() => []);
    if (uid === null || uid === undefined) return undefined;
    let live = true;
    api.getMessageLabels(folder, uid).then(
      (answer) => live && update(() => asLabels(answer)),
      () => live && update(() => []),
    );
    return () => {
      live = false;
    };
  }, [uid, folder, api, update]);

  const toggle = useCallback(
    async (label: Label) => {
      if (uid === null || uid === undefined || label.id === null || label.id === undefined) return;
      const key = String(label.id);
      const opened = messageKey(uid, folder);
      const removals = removalsRef.current;
      const stillOpen = () => openRef.current === opened;
      const existing = appliedRef.current.find((entry) => labelKey(entry) === key);

      if (existing) {
        update((list) => list.filter((entry) => entry !== existing));
        if (String(existing.id).startsWith(temporaryPrefix)) {
          removals.add(key); // the running add takes it off again when it returns
          return;
        }
        await yieldToEventLoop();
        try {
          await api.removeMessageLabel(existing.id);
          changedRef.current?.();
        } catch (error) {
          console.error("Label remove failed", error);
          if (stillOpen()) update((list) => (list.some((entry) => labelKey(entry) === key) ? list : [...list, existing]));
        }
        return;
      }

      removals.delete(key);
      const temporary: MessageLabel = { id: `${temporaryPrefix}${key}`, label };
      update((list) => (list.some((entry) => labelKey(entry) === key) ? list : [...list, temporary]));
      await yieldToEventLoop();
      try {
        await api.addMessageLabel({ labelId: label.id, folder, uid });
        let fresh = asLabels(await api.getMessageLabels(folder, uid));
        if (removals.has(key)) {
          removals.delete(key);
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
        changedRef.current?.();
      } catch (error) {
        console.error("Label add failed", error);
        removals.delete(key);
        if (stillOpen()) update((list) => list.filter((entry) => entry.id !== temporary.id));
      }
    },
    [uid, folder, api, update],
  );

  return { applied, toggle };
}
