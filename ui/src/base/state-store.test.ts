import { describe, expect, it, vi } from "vitest";
import { createStateStore } from "./state-store";

interface Draft {
  subject: string;
  to: readonly string[];
  sending: boolean;
}

const recipients = ["anna@orvanta-demo.test"];

function draftStore() {
  const store = createStateStore<Draft>({ subject: "Hello", to: recipients, sending: false });
  const listener = vi.fn();
  store.subscribe(listener);
  return { store, listener };
}

describe("a state store's patch", () => {
  it.each([
    ["an empty patch", {}],
    ["the same text", { subject: "Hello" }],
    ["the same list object", { to: recipients }],
    ["every field as it is", { subject: "Hello", to: recipients, sending: false }],
  ] satisfies [string, Partial<Draft>][])(
    "that changes nothing (%s) keeps the state and tells nobody",
    (_name, patch) => {
      const { store, listener } = draftStore();
      const before = store.get();
      store.set(patch);
      expect(store.get()).toBe(before);
      expect(listener).not.toHaveBeenCalled();
    },
  );

  it("that changes one field merges it into a new state and tells the listeners once", () => {
    const { store, listener } = draftStore();
    const before = store.get();
    store.set({ subject: "Hello", sending: true });
    expect(store.get()).toEqual({ subject: "Hello", to: recipients, sending: true });
    expect(store.get()).not.toBe(before);
    expect(store.getSnapshot()).toBe(store.get());
    expect(listener).toHaveBeenCalledTimes(1);
  });

  it("counts an equal but new list as a change, as components compare by identity", () => {
    const { store, listener } = draftStore();
    store.set({ to: [...recipients] });
    expect(listener).toHaveBeenCalledTimes(1);
  });

  it("given as a function reads the state as it is at that moment", () => {
    const { store, listener } = draftStore();
    store.set({ subject: "Re: Hello" });
    store.set((state) => ({ subject: `Fwd: ${state.subject}` }));
    store.set((state) => ({ sending: state.sending }));
    expect(store.get().subject).toBe("Fwd: Re: Hello");
    expect(listener).toHaveBeenCalledTimes(2);
  });
});
