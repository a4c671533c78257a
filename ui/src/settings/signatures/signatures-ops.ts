// The signatures page: the cached list and defaults at once, then the service's; the default pair
// changed optimistically; the list refreshed after every change, with a local list as fallback.
import { translate } from "../../i18n";
import type { Signature } from "../../service";
import { createStateStore } from "../../base";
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
  list: Signature[];
  form: SignatureForm;
  editedId: Signature["id"] | null;
  defaults: DefaultPair;
  error: string;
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
  const state = createStateStore<SignaturesState>({
    list,
    form: freshSignatureForm(list.length),
    editedId: null,
    defaults: { ...api.peekSignatureDefaults() },
    error: "",
  });
  const { get, set } = state;

  async function refresh(local: Signature[]): Promise<void> {
    try {
      const answer: unknown = await api.refreshSignatures();
      set({ list: Array.isArray(answer) ? (answer as Signature[]) : local });
    } catch {
      set({ list: local });
    }
  }

  return {
    state,
    load() {
      api.getSignatures().then(
        (answer) => set({ list: signatureList(answer) }),
        () => undefined,
      );
      api.getPreferences().then(
        (preferences) => set({ defaults: defaultPairOf(preferences as Record<string, unknown> | null) }),
        () => undefined,
      );
    },
    async changeDefault(kind: DefaultKind, value: string) {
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
      const { form, editedId, list: current } = get();
      if (form.name.trim() === "") return;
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
        return;
      }
      set({ editedId: null });
      await refresh(local);
      set({ form: freshSignatureForm(local.length) });
    },
    async remove(signature: Signature) {
      try {
        await api.deleteSignature(signature.id);
      } catch (error) {
        logFailure("Could not delete the signature", error);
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
