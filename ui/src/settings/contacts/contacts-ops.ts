// The contacts page: search on the service as the user types (the latest text's answer wins), add
// and remove.
import { translate } from "../../i18n";
import { isEmailAddress } from "../../kit/mail-text";
import { errorText, type Contact } from "../../service";
import { createStateStore } from "../../base";
import type { LoadStatus } from "../page-load";
import { logFailure, type SettingsApi } from "../settings-api";

export interface ContactsState {
  /** Whether a list has arrived since the page opened: adding waits for one. */
  load: LoadStatus;
  /** The newest search failed once the page had loaded: its list is unknown, not empty. */
  searchFailed: boolean;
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
  const store = createStateStore<ContactsState>({
    load: "loading",
    searchFailed: false,
    list: [],
    email: "",
    name: "",
    adding: false,
    error: "",
    search: "",
  });
  const { get, set } = store;
  // Searches overlap; only the answer to the newest request may fill the list.
  let latest = 0;

  async function load(): Promise<void> {
    const request = ++latest;
    if (get().load === "failed") set({ load: "loading" });
    try {
      const list = contactList(await api.getContacts(get().search.trim()));
      if (request !== latest) return;
      set({ load: "loaded", searchFailed: false, list });
    } catch (error) {
      if (request !== latest) return;
      logFailure("Could not load the contacts", error);
      // One failed search says nothing about the page: what it loaded before still lets it add.
      set(get().load === "loaded" ? { searchFailed: true, list: [] } : { load: "failed", list: [] });
    }
  }

  return {
    store,
    load,
    setEmail: (email: string) => set({ email }),
    setName: (name: string) => set({ name }),
    search(text: string) {
      set({ search: text });
      void load();
    },
    async add() {
      const email = get().email.trim();
      if (get().load !== "loaded" || get().adding) return;
      // The form leaves the check to the page, so an empty or malformed address gets this hint.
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
        set({ error: errorText(failure, "Could not add contact.") });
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
        set({ error: errorText(failure, "Could not remove contact.") });
      }
    },
  };
}
