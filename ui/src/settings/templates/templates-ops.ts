// The templates page: list, one form for adding and editing, and a confirmed delete.
import { translate } from "../../i18n";
import { confirmedDeletion } from "../confirmed-deletion";
import { createStateStore } from "../../base";
import { logFailure, type SettingsApi } from "../settings-api";
import type { Template } from "../../service";
import { emptyTemplate, isValidTemplate, templateFormOf, type TemplateForm } from "./template-form";

export interface TemplatesState {
  list: Template[];
  form: TemplateForm;
  editedId: Template["id"] | null;
  saving: boolean;
  error: string;
  /** The list could not be loaded: its note offers to load it again. */
  loadFailed: boolean;
  confirming: Template | null;
  deleting: boolean;
}

type TemplatesApi = Pick<SettingsApi, "getTemplates" | "createTemplate" | "updateTemplate" | "deleteTemplate">;

export function createTemplatesOps(api: TemplatesApi) {
  const store = createStateStore<TemplatesState>({
    list: [],
    form: emptyTemplate,
    editedId: null,
    saving: false,
    error: "",
    loadFailed: false,
    confirming: null,
    deleting: false,
  });
  const { get, set } = store;
  const reset = () => set({ editedId: null, form: emptyTemplate, error: "" });

  return {
    store,
    async load() {
      set({ loadFailed: false });
      try {
        set({ list: (await api.getTemplates()) ?? [] });
      } catch {
        set({ loadFailed: true });
      }
    },
    editForm: (changes: Partial<TemplateForm>) => set({ form: { ...get().form, ...changes } }),
    edit: (template: Template) => set({ editedId: template.id, form: templateFormOf(template), error: "" }),
    cancel: reset,
    async save() {
      const { form, editedId } = get();
      if (!isValidTemplate(form)) return;
      set({ saving: true, error: "" });
      try {
        if (editedId !== null) {
          const saved = (await api.updateTemplate(editedId, { ...form })) as Template;
          set({ list: get().list.map((t) => (t.id === editedId ? saved : t)) });
        } else {
          const saved = (await api.createTemplate(form)) as Template;
          set({ list: [...get().list, saved] });
        }
        reset();
      } catch (error) {
        logFailure("Could not save the template", error);
        set({ error: translate("Could not save the template. Please check the fields and try again.") });
      } finally {
        set({ saving: false });
      }
    },
    ...confirmedDeletion(
      store,
      async (template) => {
        await api.deleteTemplate(template.id);
        set({ list: get().list.filter((t) => t.id !== template.id) });
        if (get().editedId === template.id) reset();
      },
      () => translate("Could not delete the template. Please try again."),
    ),
  };
}

export type TemplatesOps = ReturnType<typeof createTemplatesOps>;
