import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { Label } from "../../service";
import { createMessageLabels, type MessageLabel, type MessageLabelApi } from "./message-labels";

interface Deferred {
  method: string;
  args: unknown[];
  resolve: (value?: unknown) => void;
  reject: (error: unknown) => void;
}

/** Every request stays open until the test answers it. */
function deferredApi() {
  const calls: Deferred[] = [];
  const call =
    (method: string) =>
    (...args: unknown[]) =>
      new Promise<never>((resolve, reject) =>
        calls.push({ method, args, resolve: resolve as Deferred["resolve"], reject }),
      );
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

/** Lets the answers given so far, and the turn of the event loop before each request, run through. */
const settle = () => vi.advanceTimersByTimeAsync(0);

async function answer(request: Deferred, value?: unknown) {
  request.resolve(value);
  await settle();
}

async function refuse(request: Deferred, error: unknown) {
  request.reject(error);
  await settle();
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
  const labels = createMessageLabels(fake.api);
  labels.open(uid, folder);
  const shown = () => labels.store.get().applied;
  const toggle = (label: Label) => void labels.toggle(label, changed);
  return { ...fake, changed, labels, shown, toggle };
}

describe("the labels of the open message", () => {
  it("loads the message's labels, and an empty list when the load fails or there is no message", async () => {
    const { next, labels, shown } = setUp();
    const load = next("get");
    expect(load.args).toEqual(["INBOX", 7]);
    await answer(load, [applied(10, red)]);
    expect(names(shown())).toEqual(["10:Red"]);

    labels.open(8, "INBOX");
    expect(shown()).toEqual([]);
    await refuse(next("get"), new Error("down"));
    expect(shown()).toEqual([]);

    labels.open(null, "INBOX");
    expect(shown()).toEqual([]);
  });

  it("shows an added label at once, then the service's entry, and reports the change", async () => {
    const { next, shown, toggle, changed } = setUp();
    await answer(next("get"), []);
    toggle(red);
    expect(names(shown())).toEqual(["temp-1:Red"]);
    await settle();
    const add = next("add");
    expect(add.args).toEqual([{ labelId: 1, folder: "INBOX", uid: 7 }]);
    await answer(add);
    await answer(next("get"), [applied(55, red)]);
    expect(names(shown())).toEqual(["55:Red"]);
    expect(changed).toHaveBeenCalledTimes(1);
  });

  it("takes a failed add's chip away again", async () => {
    const { next, shown, toggle, changed } = setUp();
    await answer(next("get"), [applied(10, blue)]);
    toggle(red);
    await settle();
    await refuse(next("add"), new Error("limit"));
    expect(names(shown())).toEqual(["10:Blue"]);
    expect(changed).not.toHaveBeenCalled();
    expect(console.error).toHaveBeenCalledWith("Label add failed", expect.any(Error));
  });

  it("removes a label that was taken off while its add still ran, once the add returns", async () => {
    const { next, shown, toggle, calls } = setUp();
    await answer(next("get"), []);
    toggle(red);
    await settle();
    const add = next("add");
    toggle(red);
    expect(shown()).toEqual([]);
    await settle();
    expect(calls.map((entry) => entry.method)).toEqual([]); // nothing is sent for the temporary chip
    await answer(add);
    await answer(next("get"), [applied(55, red)]);
    const remove = next("remove");
    expect(remove.args).toEqual([55]);
    await answer(remove);
    await answer(next("get"), []);
    expect(shown()).toEqual([]);
  });

  it("keeps a label that was added, taken off and added again before the first add returned", async () => {
    const { next, shown, toggle, calls } = setUp();
    await answer(next("get"), []);
    toggle(red);
    await settle();
    const firstAdd = next("add");
    toggle(red);
    toggle(red);
    expect(names(shown())).toEqual(["temp-1:Red"]);
    await settle();
    await answer(firstAdd);
    await answer(next("get"), [applied(55, red)]);
    expect(calls.some((entry) => entry.method === "remove")).toBe(false);
    expect(names(shown())).toEqual(["55:Red"]);
  });

  it("puts a refused removal's chip back at the end of the row", async () => {
    const { next, shown, toggle, changed } = setUp();
    await answer(next("get"), [applied(10, red), applied(11, blue)]);
    toggle(red);
    expect(names(shown())).toEqual(["11:Blue"]);
    await settle();
    const remove = next("remove");
    expect(remove.args).toEqual([10]);
    await refuse(remove, new Error("refused"));
    expect(names(shown())).toEqual(["11:Blue", "10:Red"]);
    expect(changed).not.toHaveBeenCalled();
    expect(console.error).toHaveBeenCalledWith("Label remove failed", expect.any(Error));
  });

  it("never shows the first message's labels on the next one", async () => {
    const { next, labels, shown, toggle, changed } = setUp();
    await answer(next("get"), []);
    toggle(red);
    await settle();
    const add = next("add");
    labels.open(8, "INBOX");
    const secondLoad = next("get");
    expect(secondLoad.args).toEqual(["INBOX", 8]);
    await answer(add);
    const fresh = next("get");
    expect(fresh.args).toEqual(["INBOX", 7]);
    await answer(fresh, [applied(55, red)]);
    expect(shown()).toEqual([]);
    expect(changed).toHaveBeenCalledTimes(1);
    await answer(secondLoad, [applied(60, blue)]);
    expect(names(shown())).toEqual(["60:Blue"]);
  });

  it("drops a late load of an earlier message", async () => {
    const { next, labels, shown } = setUp();
    const firstLoad = next("get");
    labels.open(7, "Archive");
    const secondLoad = next("get");
    expect(secondLoad.args).toEqual(["Archive", 7]);
    await answer(secondLoad, [applied(60, blue)]);
    await answer(firstLoad, [applied(10, red)]);
    expect(names(shown())).toEqual(["60:Blue"]);
  });
});
