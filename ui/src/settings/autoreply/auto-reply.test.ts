import { describe, expect, it } from "vitest";
import { fakeApi } from "../settings-api.fake";
import { createAutoReplyOps } from "./auto-reply-ops";
import { initialAutoReply, withStoredAutoReply } from "./auto-reply-form";

describe("the stored auto-reply over the form", () => {
  it.each([
    ["nothing stored", null, initialAutoReply],
    ["a list", [1], initialAutoReply],
    ["some members", { enabled: true, body: "Away" }, { ...initialAutoReply, enabled: true, body: "Away" }],
    ["a member the page does not know", { replyOnce: "weekly" }, { ...initialAutoReply, replyOnce: "weekly" }],
  ])("with %s", (_case, answer, form) => {
    expect(withStoredAutoReply(initialAutoReply, answer)).toEqual(form);
  });
});

describe("saving", () => {
  it("sends back the members only the service knows, with the edits", async () => {
    const api = fakeApi({
      getAutoReply: async () => ({ enabled: true, startDate: null, replyOnce: "weekly" }),
      updateAutoReply: async () => ({ success: true }),
    });
    const ops = createAutoReplyOps(api, () => undefined);
    ops.load();
    await new Promise((resolve) => setTimeout(resolve, 0));
    ops.edit({ endDate: "" });
    await ops.save();
    expect(api.updateAutoReply).toHaveBeenCalledWith({
      ...initialAutoReply,
      enabled: true,
      startDate: null,
      endDate: "",
      replyOnce: "weekly",
    });
    expect(ops.state.get()).toMatchObject({ saved: true, saving: false, error: "" });
  });

  it.each([
    [
      "a warning",
      async () => ({ warning: "The end date is before the start date, so the auto-reply will not be sent." }),
      "The end date is before the start date, so the auto-reply will not be sent.",
    ],
    [
      "a failure",
      async () => {
        throw new Error("HTTP 500");
      },
      "Could not save your auto-reply. Please try again.",
    ],
  ])("%s shows in the error style and no success note", async (_case, answer, text) => {
    const api = fakeApi({ updateAutoReply: answer });
    const ops = createAutoReplyOps(api, () => undefined);
    const original = console.error;
    console.error = () => undefined;
    await ops.save().finally(() => (console.error = original));
    expect(ops.state.get()).toMatchObject({ saved: false, saving: false, error: text });
  });

  it("the success note goes when its time is up", async () => {
    let clear: (() => void) | undefined;
    const api = fakeApi({ updateAutoReply: async () => null });
    const ops = createAutoReplyOps(api, (run) => (clear = run));
    await ops.save();
    expect(ops.state.get().saved).toBe(true);
    clear!();
    expect(ops.state.get().saved).toBe(false);
  });
});
