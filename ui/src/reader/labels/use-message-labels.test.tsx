import { act, renderHook } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { Label } from "../../service";
import type { MessageLabelApi } from "./message-labels";
import { useMessageLabels } from "./use-message-labels";

const red: Label = { id: 1, name: "Red", color: "#f00" };

/** Each message's labels answered at once; every add goes through. */
function instantApi() {
  const api = {
    getMessageLabels: vi.fn(async (folder: string, uid: number | string) => [{ id: `${folder}/${uid}`, label: red }]),
    addMessageLabel: vi.fn(async () => null),
    removeMessageLabel: vi.fn(async () => null),
  };
  return api as typeof api & MessageLabelApi;
}

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

describe("the labels hook", () => {
  it("shows the labels of whichever message it is given, and none without one", async () => {
    const api = instantApi();
    const hook = renderHook((props: { uid: number | null; folder: string }) => useMessageLabels({ ...props, api }), {
      initialProps: { uid: 7 as number | null, folder: "INBOX" },
    });
    const shown = async () => {
      await act(() => vi.advanceTimersByTimeAsync(0));
      return hook.result.current.applied.map((entry) => entry.id);
    };
    expect(await shown()).toEqual(["INBOX/7"]);
    hook.rerender({ uid: 8, folder: "INBOX" });
    expect(await shown()).toEqual(["INBOX/8"]);
    hook.rerender({ uid: 8, folder: "Archive" });
    expect(await shown()).toEqual(["Archive/8"]);
    hook.rerender({ uid: null, folder: "Archive" });
    expect(await shown()).toEqual([]);
    expect(api.getMessageLabels).toHaveBeenCalledTimes(3);
  });

  it("tells the latest change listener it was given of a change the service took", async () => {
    const api = instantApi();
    api.getMessageLabels.mockResolvedValue([]);
    const first = vi.fn();
    const latest = vi.fn();
    const hook = renderHook(
      (props: { onLabelsChanged: () => void }) => useMessageLabels({ uid: 7, folder: "INBOX", api, ...props }),
      {
        initialProps: { onLabelsChanged: first },
      },
    );
    await act(() => vi.advanceTimersByTimeAsync(0));
    hook.rerender({ onLabelsChanged: latest });
    act(() => void hook.result.current.toggle(red));
    await act(() => vi.advanceTimersByTimeAsync(0));
    expect(api.addMessageLabel).toHaveBeenCalledWith({ labelId: 1, folder: "INBOX", uid: 7 });
    expect([first.mock.calls.length, latest.mock.calls.length]).toEqual([0, 1]);
  });
});
