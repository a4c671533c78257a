import { act, render, screen } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import { createStore, useStore } from "./store";

// A store over a module's own state, as the subsystems' stores hold theirs.
function counterStore(initial: unknown = 0) {
  let value = initial;
  const store = createStore(() => value);
  const set = (next: unknown) => store.update(() => (value = next));
  return { store, set };
}

describe("store snapshot", () => {
  it("is read from the source, so a change made around the store shows at once", () => {
    let source = "a";
    const store = createStore(() => source);
    source = "b";
    expect(store.getSnapshot()).toBe("b");
  });

  it("is the same value while nothing changed", () => {
    const state = { folders: [] };
    const store = createStore(() => state);
    expect(store.getSnapshot()).toBe(store.getSnapshot());
  });
});

describe("store listeners", () => {
  it("are told in the order they were added, each once however often added", () => {
    const { store, set } = counterStore();
    const order: string[] = [];
    const first = () => order.push("first");
    store.subscribe(first);
    store.subscribe(first);
    store.subscribe(() => order.push("second"));
    set(1);
    expect(order).toEqual(["first", "second"]);
  });

  it("stop hearing once removed, also when removed by another listener during a notice", () => {
    const { store, set } = counterStore();
    const late = vi.fn();
    let removeLate = (): void => undefined;
    const removeFirst = store.subscribe(() => removeLate());
    removeLate = store.subscribe(late);
    set(1);
    // Everyone subscribed when the notice began hears it; the removal counts from the next one.
    expect(late).toHaveBeenCalledTimes(1);
    set(2);
    expect(late).toHaveBeenCalledTimes(1);
    removeFirst();
  });
});

describe("store actions", () => {
  it.each([
    ["a new value", 0, 1, 1],
    ["the same value", 0, 0, 0],
    ["the same object", "same", "same", 0],
    ["NaN again (Object.is, not ===)", Number.NaN, Number.NaN, 0],
    ["-0 after +0 (Object.is, not ===)", 0, -0, 1],
  ])("notify for %s", (_name, initial, next, notices) => {
    const { store, set } = counterStore(initial);
    const listener = vi.fn();
    store.subscribe(listener);
    set(next);
    expect(listener).toHaveBeenCalledTimes(notices);
  });

  it("notify for what a failing action changed before it failed, and let the failure through", () => {
    let value = 0;
    const store = createStore(() => value);
    const listener = vi.fn();
    store.subscribe(listener);
    expect(() =>
      store.update(() => {
        value = 1;
        throw new Error("half done");
      }),
    ).toThrow("half done");
    expect(listener).toHaveBeenCalledTimes(1);
  });
});

describe("useStore", () => {
  it("re-renders with the snapshot, or only the selected part of it", () => {
    const { store, set } = counterStore({ count: 1, name: "a" });
    const renders = vi.fn();
    function Shown() {
      const count = useStore(store, (snapshot) => (snapshot as { count: number }).count);
      renders();
      return <span>{count}</span>;
    }
    render(<Shown />);
    act(() => set({ count: 2, name: "a" }));
    expect(screen.getByText("2")).toBeInTheDocument();
    const before = renders.mock.calls.length;
    act(() => set({ count: 2, name: "b" }));
    expect(renders).toHaveBeenCalledTimes(before);
  });
});
