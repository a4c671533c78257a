// The labels page: add (within the limit) and delete; a label keeps its name and colour.
import { errorText, type Label } from "../../service";
import { createStateStore } from "../../base";
import type { LoadStatus } from "../page-load";
import { logFailure, type SettingsApi } from "../settings-api";
import { canAddLabel, labelList, newLabelColor } from "./label-rules";

export interface LabelsState {
  load: LoadStatus;
  /** An add is on its way: a second press would create the label twice. */
  adding: boolean;
  list: Label[];
  name: string;
  color: string;
  error: string;
}

type LabelsApi = Pick<SettingsApi, "getLabels" | "createLabel" | "deleteLabel">;

export function createLabelsOps(api: LabelsApi) {
  const store = createStateStore<LabelsState>({
    load: "loading",
    adding: false,
    list: [],
    name: "",
    color: newLabelColor,
    error: "",
  });
  const { get, set } = store;
  return {
    store,
    load() {
      set({ load: "loading" });
      api.getLabels().then(
        (answer) => set({ load: "loaded", list: labelList(answer) }),
        (error) => {
          logFailure("Could not load the labels", error);
          set({ load: "failed" });
        },
      );
    },
    setName: (name: string) => set({ name }),
    setColor: (color: string) => set({ color }),
    async add() {
      const { name, color, list, load, adding } = get();
      if (load !== "loaded" || adding || !canAddLabel(name, list)) return;
      set({ adding: true, error: "" });
      try {
        const label = (await api.createLabel({ name, color })) as Label;
        set({ list: [...get().list, label], name: "" });
      } catch (error) {
        // The service says why (a taken name, the limit); the typed name stays for another try.
        logFailure("Could not create the label", error);
        set({ error: errorText(error, "Could not create the label. Please try again.") });
      } finally {
        set({ adding: false });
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
