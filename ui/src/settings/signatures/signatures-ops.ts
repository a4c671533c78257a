// The signatures page: the cached list and defaults at once, then the service's; the default pair
// changed optimistically; the list refreshed after every change, with a local list as fallback.
// Every change waits for both of the service's answers: the cache may be older than the service,
// and a change made from it (a first signature made the default, an edit of an older text) would
// write over what the page never showed.
import { translate } from "../../i18n";
import { errorText, type Signature } from "../../service";
import { createStateStore } from "../../base";
import { joinedLoads, type LoadStatus } from "../page-load";
import { logFailure, type SettingsApi } from "../settings-api";
import {
  defaultIdOf,
  defaultPairOf,
  defaultPreference,
  freshSignatureForm,
  rolledBack,
  signatureList,
  withoutDeleted,
  type DefaultKind,
  type DefaultPair,
  type SignatureForm,
} from "./signature-form";

export interface SignaturesState {
  /** Whether the service's list and default pair have both arrived; until then the cache shows. */
  load: LoadStatus;
  list: Signature[];
  form: SignatureForm;
  editedId: Signature["id"] | null;
  defaults: DefaultPair;
  error: string;
  /** A save is on its way: a second press would create the signature twice. */
  saving: boolean;
  /** Why the last save or delete of a signature failed, in the service's words where it gave them. */
  formError: string;
}

type SignaturesApi = Pick<
  SettingsApi,
  | "peekSignatures"
  | "peekSignatureDefaults"
  | "getSignatures"
  | "getPreferences"
  | "updatePreferences"
  | "createSignature"
  | "updateSignature"
  | "deleteSignature"
  | "refreshSignatures"
>;

export function createSignaturesOps(api: SignaturesApi) {
  const list = signatureList(api.peekSignatures());
  const store = createStateStore<SignaturesState>({
    load: "loading",
    list,
    form: freshSignatureForm(list.length),
    editedId: null,
    defaults: { ...api.peekSignatureDefaults() },
    error: "",
    saving: false,
    formError: "",
  });
  const { get, set } = store;
  const changeable = () => get().load === "loaded";

  async function refresh(local: Signature[]): Promise<void> {
    try {
      const answer: unknown = await api.refreshSignatures();
      set({ list: Array.isArray(answer) ? (answer as Signature[]) : local });
    } catch {
      set({ list: local });
    }
  }

  return {
    store,
    load() {
      set({ load: "loading" });
      const loads = joinedLoads(2, (load, error) => {
        if (load === "failed") logFailure("Could not load the signatures", error);
        set({ load });
      });
      api.getSignatures().then((answer) => {
        set({ list: signatureList(answer) });
        // A fresh form follows the list it will join: the first signature becomes the default.
        if (get().editedId === null && get().form.name === "" && get().form.body === "") {
          set({ form: freshSignatureForm(get().list.length) });
        }
        loads.arrived();
      }, loads.failed);
      api.getPreferences().then((preferences) => {
        set({ defaults: defaultPairOf(preferences as Record<string, unknown> | null) });
        loads.arrived();
      }, loads.failed);
    },
    async changeDefault(kind: DefaultKind, value: string) {
      if (!changeable()) return;
      const tried = defaultIdOf(value);
      const before = get().defaults[kind];
      set({ defaults: { ...get().defaults, [kind]: tried }, error: "" });
      try {
        await api.updatePreferences({ [defaultPreference[kind]]: tried });
      } catch (error) {
        logFailure("Could not save the default signature", error);
        set({
          defaults: rolledBack(get().defaults, kind, tried, before),
          error: translate("Could not save the default signature. Try again."),
        });
      }
    },
    editForm: (changes: Partial<SignatureForm>) => set({ form: { ...get().form, ...changes } }),
    edit(signature: Signature) {
      set({
        editedId: signature.id,
        form: { name: signature.name ?? "", body: signature.body ?? "", isDefault: signature.isDefault === true },
      });
    },
    cancel: () => set({ editedId: null, form: freshSignatureForm(get().list.length) }),
    async save() {
      const { form, editedId, list: current, saving } = get();
      if (!changeable() || saving || form.name.trim() === "") return;
      set({ saving: true, formError: "" });
      let local: Signature[];
      try {
        if (editedId !== null) {
          const saved = (await api.updateSignature(editedId, { ...form })) as Signature;
          local = current.map((s) => (s.id === editedId ? saved : s));
        } else {
          local = [...current, (await api.createSignature(form)) as Signature];
        }
      } catch (error) {
        logFailure("Could not save the signature", error);
        set({ saving: false, formError: errorText(error, "Could not save the signature. Please try again.") });
        return;
      }
      set({ editedId: null, saving: false });
      await refresh(local);
      set({ form: freshSignatureForm(local.length) });
    },
    async remove(signature: Signature) {
      if (!changeable()) return;
      set({ formError: "" });
      try {
        await api.deleteSignature(signature.id);
      } catch (error) {
        logFailure("Could not delete the signature", error);
        set({ formError: errorText(error, "Could not delete the signature. Please try again.") });
        return;
      }
      const local = get().list.filter((s) => s.id !== signature.id);
      if (get().editedId === signature.id) set({ editedId: null, form: freshSignatureForm(local.length) });
      set({ defaults: withoutDeleted(get().defaults, signature.id) });
      await refresh(local);
    },
  };
}

export type SignaturesOps = ReturnType<typeof createSignaturesOps>;
