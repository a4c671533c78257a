// The auto-reply page: load the stored settings, edit them in one form, save them in one request.
import { translate } from "../../i18n";
import { stallBoundMs, withinStallBound } from "../../kit/stall-bound";
import { errorText, localizeError } from "../../service";
import { createStateStore } from "../../base";
import type { LoadStatus } from "../page-load";
import { logFailure, type SettingsApi } from "../settings-api";
import { warningOf } from "../service-warning";
import { endsBeforeStart, initialAutoReply, withStoredAutoReply, type AutoReplyForm } from "./auto-reply-form";

export interface AutoReplyState {
  load: LoadStatus;
  form: AutoReplyForm;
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
  const store = createStateStore<AutoReplyState>({
    load: "loading",
    form: initialAutoReply,
    saving: false,
    saved: false,
    error: "",
  });
  const { get, set } = store;
  return {
    store,
    load() {
      set({ load: "loading" });
      api.getAutoReply().then(
        (answer) => set({ load: "loaded", form: withStoredAutoReply(get().form, answer) }),
        (error) => {
          logFailure("Could not load the auto-reply", error);
          set({ load: "failed" });
        },
      );
    },
    // The refusal was about the form as it stood; once it changes, the text no longer applies.
    edit: (changes: Partial<AutoReplyForm>) => set({ form: { ...get().form, ...changes }, error: "" }),
    async save() {
      if (get().load !== "loaded" || get().saving) return;
      // Dates only matter to a reply that runs: one switched off is saved whatever they are.
      if (get().form.enabled === true && endsBeforeStart(get().form)) {
        set({
          saved: false,
          error: translate("The end date is before the start date, so the auto-reply will not be sent."),
        });
        return;
      }
      set({ saving: true, saved: false, error: "" });
      try {
        const warning = warningOf(await withinStallBound(api.updateAutoReply({ ...get().form }), stallBoundMs, later));
        if (warning) set({ error: localizeError(warning) });
        else {
          set({ saved: true });
          later(() => set({ saved: false }), savedNoteFor);
        }
      } catch (error) {
        logFailure("Could not save the auto-reply", error);
        set({ error: errorText(error, "Could not save your auto-reply. Please try again.") });
      } finally {
        set({ saving: false });
      }
    },
  };
}
