// The auto-reply page: load the stored settings, edit them in one form, save them in one request.
import { translate } from "../../i18n";
import { localizeError } from "../../service";
import { createStateStore } from "../../base";
import { logFailure, type SettingsApi } from "../settings-api";
import { warningOf } from "../service-warning";
import { initialAutoReply, withStoredAutoReply, type AutoReply } from "./auto-reply-form";

export interface AutoReplyState {
  form: AutoReply;
  saving: boolean;
  saved: boolean;
  error: string;
}

type AutoReplyApi = Pick<SettingsApi, "getAutoReply" | "updateAutoReply">;

const savedNoteFor = 2500;

export function createAutoReplyOps(
  api: AutoReplyApi,
  later: (run: () => void, ms: number) => void = (run, ms) => window.setTimeout(run, ms),
) {
  const state = createStateStore<AutoReplyState>({ form: initialAutoReply, saving: false, saved: false, error: "" });
  const { get, set } = state;
  return {
    state,
    load() {
      api.getAutoReply().then(
        (answer) => set({ form: withStoredAutoReply(get().form, answer) }),
        () => undefined,
      );
    },
    edit: (changes: Partial<AutoReply>) => set({ form: { ...get().form, ...changes } }),
    async save() {
      set({ saving: true, saved: false, error: "" });
      try {
        const warning = warningOf(await api.updateAutoReply({ ...get().form }));
        if (warning) set({ error: localizeError(warning) });
        else {
          set({ saved: true });
          later(() => set({ saved: false }), savedNoteFor);
        }
      } catch (error) {
        logFailure("Could not save the auto-reply", error);
        set({ error: translate("Could not save your auto-reply. Please try again.") });
      } finally {
        set({ saving: false });
      }
    },
  };
}
