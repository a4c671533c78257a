import { afterEach, describe, expect, it, vi } from "vitest";
import { ServiceRefusalError } from "../../service";
import { fakeApi, settle } from "../settings-api.fake";
import { blockedDay, createBlockedOps } from "./blocked-ops";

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
      "a refusal with the service's reason",
      async () => {
        throw new ServiceRefusalError("Request failed: Sender not found", "Sender not found");
      },
      [spam, twice, other],
      "Sender not found",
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
    ops.store.set({ load: "loaded", list: [spam, twice, other], error: "an older note" });
    await ops.unblock("spam@x.test");
    expect(ops.store.get()).toEqual({ load: "loaded", list, error });
  });

  it("a load answer that is not a list shows nobody", async () => {
    const ops = createBlockedOps(fakeApi({ getBlockedSenders: async () => ({ blocked: [spam] }) }));
    ops.load();
    await settle();
    expect(ops.store.get()).toMatchObject({ load: "loaded", list: [] });
  });

  it("a failed load says so", async () => {
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    const ops = createBlockedOps(fakeApi({ getBlockedSenders: async () => Promise.reject(new Error("HTTP 500")) }));
    ops.load();
    await settle();
    expect(ops.store.get().load).toBe("failed");
  });
});

describe("the day of a block", () => {
  afterEach(() => {
    document.documentElement.lang = "en";
  });

  it.each(["en", "az", "ru"])("is the system's short date whatever the interface language (%s)", (language) => {
    document.documentElement.lang = language;
    const when = "2026-03-04T10:00:00Z";
    expect(blockedDay(when)).toBe(new Date(when).toLocaleDateString(undefined, { dateStyle: "short" }));
    expect(blockedDay(when)).not.toBe(new Date(when).toLocaleDateString(undefined, { dateStyle: "long" }));
  });

  it("a text that is no date stays as it was given", () => {
    expect(blockedDay("yesterday")).toBe("yesterday");
  });
});
