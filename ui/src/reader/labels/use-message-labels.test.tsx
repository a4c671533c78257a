import { act, renderHook } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { Label } from "../../service";
import { useMessageLabels, type MessageLabel, type MessageLabelApi } from "./use-message-labels";

interface Deferred {
  method: string;
  args: unknown[];
  resolve: (value?: unknown) => void;
  reject: (error: unknown) => void;
}

/** Every request stays open until the test answers it. */
function deferredApi() {
  const calls: Deferred[] = [];
  const call = (method: string) => (...args: unknown[]) =>
    new Promise<never>((resolve, reject) => calls.push({ method, args, resolve: resolve as Deferred["resolve"], reject }));
  const api = {
    getMessageLabels: call("get"),
    addMessageLabel: call("add"),
    removeMessageLabel: call("remove"),
  } as unknown as MessageLabelApi;
  const next = (method: string) => {
    const index = calls.findIndex((entry) => entry.method === method);
    if (index < 0) throw new Error(`no open ${method} request`);
    return calls.splice(index, 1)[0]!;
  };
  return { api, calls, next };
}

const red: Label = { id: 1, name: "Red", color: "#f00" };
const blue: Label = { id: 2, name: "Blue", color: "#00f" };
const applied = (id: number | string, label: Label): MessageLabel => ({ id, label });
const names = (list: readonly MessageLabel[]) => list.map((entry) => `${entry.id}:${entry.label.name}`);

async function settle() {
  await act(() => vi.advanceTimersByTimeAsync(0));
}

beforeEach(() => {
  vi.useFakeTimers();
  vi.spyOn(console, "error").mockImplementation(() => undefined);
});
afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

function setUp(uid: number | null = 7, folder = "INBOX") {
  const fake = deferredApi();
  const changed = vi.fn();
  const hook = renderHook((props: { uid: number | null; folder: string }) => useMessageLabels({ ...props, api: fake.api, onLabelsChanged: changed }), {
    initialProps: { uid, folder },
  });
  return { ...fake, changed, hook };
}

describe("the labels of the open message", () => {
  it("loads the message's labels, and an empty list when the load fails or there is no message", async () => {
    const { next, hook } = setUp();
    const load = next("get");
    expect(load.args).toEqual(["INBOX", 7]);
    await act(async () => load.resolve([applied(10, red)]));
    expect(names(hook.result.current.applied)).toEqual(["10:Red"]);

    hook.rerender({ uid: 8, folder: "INBOX" });
    expect(hook.result.current.applied).toEqual([]);
    await act(async () => next("get").reject(new Error("down")));
    expect(hook.result.current.applied).toEqual([]);

    hook.rerender({ uid: null, folder: "INBOX" });
    expect(hook.result.current.applied).toEqual([]);
  });

  it("shows an added label at once, then the service's entry, and reports the change", async () => {
    const { next, hook, changed } = setUp();
    await act(async () => next("get").resolve([]));
    act(() => void hook.result.current.toggle(red));
    expect(names(hook.result.current.applied)).toEqual(["temp-1:Red"]);
    await settle();
    const add = next("add");
    expect(add.args).toEqual([{ labelId: 1, folder: "INBOX", uid: 7 }]);
    await act(async () => add.resolve());
    await act(async () => next("get").resolve([applied(55, red)]));
    expect(names(hook.result.current.applied)).toEqual(["55:Red"]);
    expect(changed).toHaveBeenCalledTimes(1);
  });

  it("takes a failed add's chip away again", async () => {
    const { next, hook, changed } = setUp();
    await act(async () => next("get").resolve([applied(10, blue)]));
    act(() => void hook.result.current.toggle(red));
    await settle();
    await act(async () => next("add").reject(new Error("limit")));
    expect(names(hook.result.current.applied)).toEqual(["10:Blue"]);
    expect(changed).not.toHaveBeenCalled();
    expect(console.error).toHaveBeenCalledWith("Label add failed", expect.any(Error));
  });

  it("removes a label that was taken off while its add still ran, once the add returns", async () => {
    const { next, hook, calls } = setUp();
    await act(async () => next("get").resolve([]));
    act(() => void hook.result.current.toggle(red));
    await settle();
    const add = next("add");
    act(() => void hook.result.current.toggle(red));
    expect(hook.result.current.applied).toEqual([]);
    await settle();
    expect(calls.map((entry) => entry.method)).toEqual([]); // nothing is sent for the temporary chip
    await act(async () => add.resolve());
    await act(async () => next("get").resolve([applied(55, red)]));
    const remove = next("remove");
    expect(remove.args).toEqual([55]);
    await act(async () => remove.resolve());
    await act(async () => next("get").resolve([]));
    expect(hook.result.current.applied).toEqual([]);
  });

  it("keeps a label that was added, taken off and added again before the first add returned", async () => {
    const { next, hook, calls } = setUp();
    await act(async () => next("get").resolve([]));
    act(() => void hook.result.current.toggle(red));
    await settle();
    const firstAdd = next("add");
    act(() => void hook.result.current.toggle(red));
    act(() => void hook.result.current.toggle(red));
    expect(names(hook.result.current.applied)).toEqual(["temp-1:Red"]);
    await settle();
    await act(async () => firstAdd.resolve());
    await act(async () => next("get").resolve([applied(55, red)]));
    expect(calls.some((entry) => entry.method === "remove")).toBe(false);
    expect(names(hook.result.current.applied)).toEqual(["55:Red"]);
  });

  it("puts a refused removal's chip back at the end of the row", async () => {
    const { next, hook, changed } = setUp();
    await act(async () => next("get").resolve([applied(10, red), applied(11, blue)]));
    act(() => void hook.result.current.toggle(red));
    expect(names(hook.result.current.applied)).toEqual(["11:Blue"]);
    await settle();
    const remove = next("remove");
    expect(remove.args).toEqual([10]);
    await act(async () => remove.reject(new Error("refused")));
    expect(names(hook.result.current.applied)).toEqual(["11:Blue", "10:Red"]);
    expect(changed).not.toHaveBeenCalled();
    expect(console.error).toHaveBeenCalledWith("Label remove failed", expect.any(Error));
  });

  it("never shows the first message's labels on the next one", async () => {
    const { next, hook, changed } = setUp();
    await act(async () => next("get").resolve([]));
    act(() => void hook.result.current.toggle(red));
    await settle();
    const add = next("add");
    hook.rerender({ uid: 8, folder: "INBOX" });
    const secondLoad = next("get");
    expect(secondLoad.args).toEqual(["INBOX", 8]);
    await act(async () => add.resolve());
    const fresh = next("get");
    expect(fresh.args).toEqual(["INBOX", 7]);
    await act(async () => fresh.resolve([applied(55, red)]));
    expect(hook.result.current.applied).toEqual([]);
    expect(changed).toHaveBeenCalledTimes(1);
    await act(async () => secondLoad.resolve([applied(60, blue)]));
    expect(names(hook.result.current.applied)).toEqual(["60:Blue"]);
  });

  it("drops a late load of an earlier message", async () => {
    const { next, hook } = setUp();
    const firstLoad = next("get");
    hook.rerender({ uid: 7, folder: "Archive" });
    const secondLoad = next("get");
    expect(secondLoad.args).toEqual(["Archive", 7]);
    await act(async () => secondLoad.resolve([applied(60, blue)]));
    await act(async () => firstLoad.resolve([applied(10, red)]));
    expect(names(hook.result.current.applied)).toEqual(["60:Blue"]);
  });
});
