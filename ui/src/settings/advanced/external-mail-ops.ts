// The external-mail switch: shown changed at once, turned back when the service refuses it.
import { translate } from "../../i18n";
import type { MailUser } from "../../mailbox";
import { createStateStore } from "../../base";
import { logFailure, type SettingsApi } from "../settings-api";

export interface ExternalMailState {
  warn: boolean;
  error: string;
}

type PreferencesApi = Pick<SettingsApi, "getPreferences" | "updatePreferences">;

export function createExternalMailOps(api: PreferencesApi, user: MailUser | null) {
  const store = createStateStore<ExternalMailState>({ warn: Boolean(user?.warnExternalEmail), error: "" });
  const { set } = store;
  return {
    store,
    load() {
      api.getPreferences().then(
        (preferences) => {
          if (preferences) set({ warn: Boolean(preferences.warnExternalEmail) });
        },
        () => undefined,
      );
    },
    async change(warn: boolean, user: MailUser | null, onSave: ((user: MailUser) => void) | undefined) {
      set({ warn, error: "" });
      try {
        await api.updatePreferences({ warnExternalEmail: warn });
        if (typeof onSave === "function" && user) onSave({ ...user, warnExternalEmail: warn });
      } catch (error) {
        logFailure("Could not save the external-mail setting", error);
        set({ warn: !warn, error: translate("Could not save that setting. Try again.") });
      }
    },
  };
}
