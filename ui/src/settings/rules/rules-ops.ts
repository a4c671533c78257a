// The rules page: list and labels, one form for creating and editing, a confirmed delete, and the
// warnings the service may attach to an answer.
import { translate } from "../../i18n";
import { isEmailAddress } from "../../kit/mail-text";
import type { Filter, Folder, Label } from "../../service";
import { errorText, localizeError } from "../../service";
import { labelList } from "../labels/label-rules";
import { confirmedDeletion } from "../confirmed-deletion";
import { createStateStore } from "../../base";
import { joinedLoads, type LoadStatus } from "../page-load";
import { logFailure, type SettingsApi } from "../settings-api";
import { warningOf } from "../service-warning";
import { consistentTarget, defaultRule, filterList, isValidRule, ruleOf, withAction, type Rule } from "./rule-form";

export interface RulesState {
  /** Whether the rules and the labels they name have both arrived. */
  load: LoadStatus;
  list: Filter[];
  labels: Label[];
  targets: Folder[];
  editedId: Filter["id"] | null;
  form: Rule;
  error: string;
  confirming: Filter | null;
  deleting: boolean;
  /** A save is on its way: a second press would create the rule twice. */
  saving: boolean;
}

type RulesApi = Pick<SettingsApi, "getFilters" | "getLabels" | "createFilter" | "updateFilter" | "deleteFilter">;

export function createRulesOps(api: RulesApi, targets: Folder[]) {
  const store = createStateStore<RulesState>({
    load: "loading",
    list: [],
    labels: [],
    targets,
    editedId: null,
    form: defaultRule,
    error: "",
    confirming: null,
    deleting: false,
    saving: false,
  });
  const { get, set } = store;
  const setForm = (form: Rule) => set({ form: consistentTarget(form, get().targets, get().labels) });
  const reset = () => set({ editedId: null, form: consistentTarget(defaultRule, get().targets, get().labels) });
  const showWarning = (answer: unknown) => {
    const warning = warningOf(answer);
    if (warning) set({ error: localizeError(warning) });
  };

  return {
    store,
    load() {
      set({ load: "loading" });
      const loads = joinedLoads(2, (load, error) => {
        if (load === "failed") logFailure("Could not load the rules", error);
        set({ load });
      });
      api.getFilters().then((answer) => {
        set({ list: filterList(answer) });
        loads.arrived();
      }, loads.failed);
      api.getLabels().then((answer) => {
        set({ labels: labelList(answer) });
        setForm(get().form);
        loads.arrived();
      }, loads.failed);
    },
    setTargets(next: Folder[]) {
      set({ targets: next });
      setForm(get().form);
    },
    editForm: (changes: Partial<Rule>) => setForm({ ...get().form, ...changes }),
    chooseAction: (action: string) => setForm(withAction(get().form, action, get().targets, get().labels)),
    edit(filter: Filter) {
      set({ editedId: filter.id });
      setForm(ruleOf(filter));
    },
    cancel: reset,
    async save() {
      const { form, editedId, saving } = get();
      if (get().load !== "loaded" || saving || !isValidRule(form)) return;
      if (form.action === "forward" && form.actionValue.trim() !== "" && !isEmailAddress(form.actionValue)) {
        set({ error: translate("Enter a valid forwarding address.") });
        return;
      }
      set({ error: "", saving: true });
      try {
        if (editedId !== null) {
          const answer = await api.updateFilter(editedId, { ...form });
          set({ list: get().list.map((f) => (f.id === editedId ? (answer as Filter) : f)) });
          showWarning(answer);
        } else {
          const answer = await api.createFilter({ ...form });
          set({ list: [...get().list, answer as Filter] });
          showWarning(answer);
        }
        reset();
      } catch (error) {
        // The service says why it refused the rule; the form stays for another try.
        logFailure("Could not save the rule", error);
        set({ error: errorText(error, "Could not save the rule. Please try again.") });
      } finally {
        set({ saving: false });
      }
    },
    ...confirmedDeletion(
      store,
      async (filter) => {
        const answer = await api.deleteFilter(filter.id);
        set({ list: get().list.filter((f) => f.id !== filter.id) });
        if (get().editedId === filter.id) reset();
        showWarning(answer);
      },
      () => translate("Could not delete the rule. Please try again."),
    ),
  };
}

export type RulesOps = ReturnType<typeof createRulesOps>;
