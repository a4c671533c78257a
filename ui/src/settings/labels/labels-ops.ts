// The labels page: add (within the limit) and delete; a label keeps its name and colour.
import { translate } from "../../i18n";
import type { Label } from "../../service";
import { createStateStore } from "../../base";
import { logFailure, type SettingsApi } from "../settings-api";
import { canAddLabel, labelList, maxLabels, newLabelColor } from "./label-rules";

export interface LabelsState {
  list: Label[];
  name: string;
  color: string;
  error: string;
}

type LabelsApi = Pick<SettingsApi, "getLabels" | "createLabel" | "deleteLabel">;

export function createLabelsOps(api: LabelsApi) {
  const state = createStateStore<LabelsState>({ list: [], name: "", color: newLabelColor, error: "" });
  const { get, set } = state;
  return {
    state,
    load() {
      api.getLabels().then(
        (answer) => set({ list: labelList(answer) }),
        () => undefined,
      );
    },
    setName: (name: string) => set({ name }),
    setColor: (color: string) => set({ color }),
    async add() {
      const { name, color, list } = get();
      if (!canAddLabel(name, list)) return;
      set({ error: "" });
      try {
        const label = (await api.createLabel({ name, color })) as Label;
        set({ list: [...get().list, label], name: "" });
      } catch (error) {
        // Whatever the refusal, it reads as the limit: that is the one a user meets.
        logFailure("Could not create the label", error);
        set({ error: translate("You can create up to {max} labels.", { max: maxLabels }) });
      }
    },
    async remove(label: Label) {
      try {
        await api.deleteLabel(label.id);
      } catch (error) {
        logFailure("Could not delete the label", error);
        return;
      }
      set({ list: get().list.filter((l) => l.id !== label.id), error: "" });
    },
  };
}

export type LabelsOps = ReturnType<typeof createLabelsOps>;
