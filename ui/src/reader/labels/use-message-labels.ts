// The labels of the message a component shows: one set of label operations per service client,
// opened again whenever the message changes.
import { useCallback, useEffect, useMemo } from "react";
import { useStore } from "../../base";
import type { Label } from "../../service";
import { createMessageLabels, type MessageLabelApi } from "./message-labels";

type Uid = number | string;

export interface MessageLabelsInput {
  uid: Uid | null | undefined;
  folder: string;
  api: MessageLabelApi;
  onLabelsChanged?: () => void;
}

export function useMessageLabels({ uid, folder, api, onLabelsChanged }: MessageLabelsInput) {
  const labels = useMemo(() => createMessageLabels(api), [api]);
  useEffect(() => labels.open(uid, folder), [labels, uid, folder]);
  const { applied } = useStore(labels.store);
  const toggle = useCallback((label: Label) => labels.toggle(label, onLabelsChanged), [labels, onLabelsChanged]);
  return { applied, toggle };
}
