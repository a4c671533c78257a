// The profile page's save: the recovery address checked on the page, then one request; a refusal
// keeps the form and shows the service's reason.
import { translate } from "../../i18n";
import { isEmailAddress } from "../../kit/mail-text";
import { stallBoundMs, withinStallBound } from "../../kit/stall-bound";
import type { MailUser } from "../../mailbox";
import { errorText } from "../../service";
import { createStateStore } from "../../base";
import { logFailure, type SettingsApi } from "../settings-api";
import { profileUpdateOf, type ProfileForm } from "./profile-form";

export interface ProfileSaveState {
  saving: boolean;
  saved: boolean;
  error: string;
}

type ProfileApi = Pick<SettingsApi, "updateProfile" | "refreshSignatures">;

const savedNoteFor = 2500;

export function createProfileOps(
  api: ProfileApi,
  later: (run: () => void, ms: number) => void = (run, ms) => window.setTimeout(run, ms),
) {
  const store = createStateStore<ProfileSaveState>({ saving: false, saved: false, error: "" });
  const { get, set } = store;
  return {
    store,
    /** An edit takes away the reason the last save failed: it was about the earlier text. */
    edited: () => set({ error: "" }),
    async save(form: ProfileForm, user: MailUser | null, onSave: (user: MailUser) => void) {
      if (get().saving) return;
      if (form.recoveryEmail.trim() !== "" && !isEmailAddress(form.recoveryEmail)) {
        set({ saved: false, error: translate("Enter a valid email address.") });
        return;
      }
      set({ saving: true, saved: false, error: "" });
      try {
        const update = profileUpdateOf(form, user);
        await withinStallBound(api.updateProfile(update), stallBoundMs, later);
        onSave({ ...user, ...update });
        void api.refreshSignatures().catch(() => undefined);
        set({ saved: true });
        later(() => set({ saved: false }), savedNoteFor);
      } catch (error) {
        logFailure("Could not save the profile", error);
        set({ error: errorText(error, "Could not save your profile. Please try again.") });
      } finally {
        set({ saving: false });
      }
    },
  };
}
