// The contacts page: search on the service as the user types (the latest text's answer wins), add
// and remove.
import { translate } from "../../i18n";
import { isEmailAddress } from "../../kit/mail-text";
import { localizeError } from "../../service";
import { createStateStore } from "../../base";
import { loadFailedText, type LoadStatus } from "../page-load";
import { logFailure, type SettingsApi } from "../settings-api";
import { messageOf } from "../service-warning";

export interface Contact {
  id: number | string;
  email: string;
  name: string;
}

export interface ContactsState {
  /** How the answer to the newest search went: adding waits for a list that loaded. */
  load: LoadStatus;
  list: Contact[];
  email: string;
  name: string;
  adding: boolean;
  error: string;
  search: string;
}

type ContactsApi = Pick<SettingsApi, "getContacts" | "createContact" | "deleteContact">;

/** The list answer: a list, or an object holding it as `contacts`. */
export function contactList(answer: unknown): Contact[] {
  if (Array.isArray(answer)) return answer as Contact[];
  const inner = (answer as { contacts?: unknown } | null)?.contacts;
  return Array.isArray(inner) ? (inner as Contact[]) : [];
}

export function createContactsOps(api: ContactsApi) {
  const state = createStateStore<ContactsState>({ load: "loading", list: [], email: "", name: "", adding: false, error: "", search: "" });
  const { get, set } = state;
  // Searches overlap; only the answer to the newest request may fill the list.
  let latest = 0;

  async function load(): Promise<void> {
    const request = ++latest;
    try {
      const list = contactList(await api.getContacts(get().search.trim()));
      if (request !== latest) return;
      // A list that loaded again takes back the failure text of the search before it.
      set(get().load === "failed" ? { load: "loaded", list, error: "" } : { load: "loaded", list });
    } catch (error) {
      if (request !== latest) return;
      logFailure("Could not load the contacts", error);
      set({ load: "failed", list: [], error: loadFailedText() });
    }
  }

  const failed = (failure: unknown, fallback: string) =>
    set({ error: localizeError(messageOf(failure), fallback, { fallbackTranslated: true }) });

  return {
    state,
    load,
    setEmail: (email: string) => set({ email }),
    setName: (name: string) => set({ name }),
    search(text: string) {
      set({ search: text });
      void load();
    },
    async add() {
      const email = get().email.trim();
      if (get().load !== "loaded" || email === "" || get().adding) return;
      if (!isEmailAddress(email)) {
        set({ error: translate("Enter a valid email address.") });
        return;
      }
      set({ adding: true, error: "" });
      try {
        await api.createContact({ email, name: get().name.trim() });
        set({ email: "", name: "" });
        await load();
      } catch (failure) {
        failed(failure, translate("Could not add contact."));
      } finally {
        set({ adding: false });
      }
    },
    async remove(contact: Contact) {
      set({ error: "" });
      try {
        await api.deleteContact(contact.id);
        set({ list: get().list.filter((c) => c.id !== contact.id) });
      } catch (failure) {
        failed(failure, translate("Could not remove contact."));
      }
    },
  };
}
