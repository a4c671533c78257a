import { describe, expect, it } from "vitest";
import { fakeApi } from "../settings-api.fake";
import { createBlockedOps } from "./blocked-ops";

const spam = { id: 1, email: "spam@x.test", createdAt: "2026-01-02T03:04:05Z" };
const twice = { id: 2, email: "spam@x.test", createdAt: "2026-02-02T03:04:05Z" };
const other = { id: 3, email: "other@x.test", createdAt: "2026-03-02T03:04:05Z" };

describe("unblocking", () => {
  it.each([
    ["a plain answer", async () => null, [other], ""],
    [
      "an answer with a warning",
      async () => ({ warning: "This sender was not blocked." }),
      [other],
      "This sender was not blocked.",
    ],
    [
      "a failure with a message",
      async () => {
        throw new Error("Request failed: Sender not found");
      },
      [spam, twice, other],
      "Request failed: Sender not found",
    ],
    [
      "a failure without one",
      async () => {
        throw {};
      },
      [spam, twice, other],
      "Could not unblock sender",
    ],
  ])("after %s leaves the right entries and note", async (_case, answer, list, error) => {
    const ops = createBlockedOps(fakeApi({ unblockSender: answer }));
    ops.state.set({ list: [spam, twice, other], error: "an older note" });
    await ops.unblock("spam@x.test");
    expect(ops.state.get()).toEqual({ list, error });
  });

  it("a load answer that is not a list shows nobody", async () => {
    const ops = createBlockedOps(fakeApi({ getBlockedSenders: async () => ({ blocked: [spam] }) }));
    ops.load();
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(ops.state.get().list).toEqual([]);
  });
});
