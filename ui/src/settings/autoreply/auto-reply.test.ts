import { describe, expect, it, vi } from "vitest";
import { ServiceRefusalError } from "../../service";
import { fakeApi, settle } from "../settings-api.fake";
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
    expect(ops.store.get()).toMatchObject({ saved: true, saving: false, error: "" });
  });

  it.each([
    [
      "a warning",
      async () => ({ warning: "The end date is before the start date, so the auto-reply will not be sent." }),
      "The end date is before the start date, so the auto-reply will not be sent.",
    ],
    [
      "a refusal with the service's reason",
      async () => {
        throw new ServiceRefusalError("Request failed: Subject is too long", "Subject is too long");
      },
      "Subject is too long",
    ],
    [
      "a refusal that only names its status",
      async () => {
        throw new ServiceRefusalError("Request failed: HTTP 500", null);
      },
      "Could not save your auto-reply. Please try again.",
    ],
  ])("%s shows in the error style and no success note", async (_case, answer, text) => {
    const api = fakeApi({ getAutoReply: async () => null, updateAutoReply: answer });
    const ops = createAutoReplyOps(api, () => undefined);
    ops.load();
    await settle();
    const original = console.error;
    console.error = () => undefined;
    await ops.save().finally(() => (console.error = original));
    expect(ops.store.get()).toMatchObject({ saved: false, saving: false, error: text });
  });

  it("the success note goes when its 2,500 ms are up", async () => {
    const clears: Array<[() => void, number]> = [];
    const api = fakeApi({ getAutoReply: async () => null, updateAutoReply: async () => null });
    const ops = createAutoReplyOps(api, (run, ms) => clears.push([run, ms]));
    ops.load();
    await settle();
    await ops.save();
    expect(ops.store.get().saved).toBe(true);
    const note = clears.find(([, ms]) => ms === 2500)!;
    note[0]();
    expect(ops.store.get().saved).toBe(false);
  });

  it("a save the service never answers ends with a text saying so, the form kept", async () => {
    const clears: Array<[() => void, number]> = [];
    const api = fakeApi({
      getAutoReply: async () => ({ body: "Away" }),
      updateAutoReply: () => new Promise(() => undefined),
    });
    const ops = createAutoReplyOps(api, (run, ms) => clears.push([run, ms]));
    ops.load();
    await settle();
    const original = console.error;
    console.error = () => undefined;
    const saving = ops.save();
    expect(ops.store.get().saving).toBe(true);
    clears.find(([, ms]) => ms === 60_000)![0]();
    await saving.finally(() => (console.error = original));
    expect(ops.store.get()).toMatchObject({
      saving: false,
      form: { body: "Away" },
      error: "The service did not answer in time. Please try again.",
    });
  });

  it("a page whose load failed never writes its defaults over the stored reply, and loads again when asked", async () => {
    const api = fakeApi({
      getAutoReply: async () => {
        throw new Error("HTTP 500");
      },
      updateAutoReply: async () => null,
    });
    const ops = createAutoReplyOps(api, () => undefined);
    const original = console.error;
    console.error = () => undefined;
    ops.load();
    await settle();
    console.error = original;
    await ops.save();
    expect(api.updateAutoReply).not.toHaveBeenCalled();
    expect(ops.store.get()).toMatchObject({ load: "failed", saved: false });
    vi.mocked(api.getAutoReply).mockResolvedValueOnce({ body: "Away" });
    ops.load();
    expect(ops.store.get().load).toBe("loading");
    await settle();
    expect(ops.store.get()).toMatchObject({ load: "loaded", form: { body: "Away" } });
  });

  it.each([
    ["an end before the start of a reply that runs is refused on the page", true, "2026-05-10", "2026-05-09", false],
    ["an end before the start of a reply switched off is sent", false, "2026-05-10", "2026-05-09", true],
    ["an end on the start day is sent", true, "2026-05-10", "2026-05-10", true],
    ["an end without a start is sent", true, "", "2026-05-09", true],
  ])("%s", async (_case, enabled, startDate, endDate, sent) => {
    const api = fakeApi({
      getAutoReply: async () => ({ enabled, startDate, endDate }),
      updateAutoReply: async () => null,
    });
    const ops = createAutoReplyOps(api, () => undefined);
    ops.load();
    await settle();
    await ops.save();
    expect(vi.mocked(api.updateAutoReply).mock.calls.length).toBe(sent ? 1 : 0);
    expect(ops.store.get().error).toBe(
      sent ? "" : "The end date is before the start date, so the auto-reply will not be sent.",
    );
  });

  it("the page's refusal goes once the form is edited, and the mended form saves", async () => {
    const api = fakeApi({
      getAutoReply: async () => ({ enabled: true, startDate: "2026-05-10", endDate: "2026-05-09" }),
      updateAutoReply: async () => null,
    });
    const ops = createAutoReplyOps(api, () => undefined);
    ops.load();
    await settle();
    await ops.save();
    expect(ops.store.get().error).not.toBe("");
    ops.edit({ endDate: "2026-05-12" });
    expect(ops.store.get().error).toBe("");
    await ops.save();
    expect(api.updateAutoReply).toHaveBeenCalledTimes(1);
    expect(ops.store.get()).toMatchObject({ saved: true, error: "" });
  });
});
