import { describe, expect, it, vi } from "vitest";
import { fakeApi } from "../settings-api.fake";
import { profileFormOf } from "./profile-form";
import { createProfileOps } from "./profile-ops";

const form = { ...profileFormOf(null), name: "Anna", recoveryEmail: "anna@home.example" };

function opsWith(updateProfile: () => Promise<unknown>) {
  vi.spyOn(console, "error").mockImplementation(() => undefined);
  const api = fakeApi({ updateProfile, refreshSignatures: async () => [] });
  const clears: Array<[() => void, number]> = [];
  const ops = createProfileOps(api, (run, ms) => clears.push([run, ms]));
  return { api, ops, clears };
}

describe("saving the profile", () => {
  it.each([
    ["the service's reason", new Error("Request failed: Photo is too large."), "Request failed: Photo is too large."],
    ["the page's text when the service gave none", new Error(""), "Could not save your profile. Please try again."],
  ])("a refusal shows %s, keeps the form and reports no save", async (_case, failure, text) => {
    const { ops } = opsWith(async () => {
      throw failure;
    });
    const onSave = vi.fn();
    await ops.save(form, { email: "anna@x.example" }, onSave);
    expect(onSave).not.toHaveBeenCalled();
    expect(ops.store.get()).toEqual({ saving: false, saved: false, error: text });
    ops.edited();
    expect(ops.store.get().error).toBe("");
  });

  it.each([
    ["no address", "", true],
    ["an address", " anna@home.example ", true],
    ["no domain", "anna@home", false],
    ["two at signs", "anna@@home.example", false],
    ["a blank inside", "anna maria@home.example", false],
  ])("a recovery address with %s is checked on the page first", async (_case, recoveryEmail, sent) => {
    const { api, ops } = opsWith(async () => null);
    await ops.save({ ...form, recoveryEmail }, null, vi.fn());
    expect(vi.mocked(api.updateProfile).mock.calls.length).toBe(sent ? 1 : 0);
    expect(ops.store.get().error).toBe(sent ? "" : "Enter a valid email address.");
  });

  it("a save the service never answers ends with a text saying so", async () => {
    const { ops, clears } = opsWith(() => new Promise(() => undefined));
    const saving = ops.save(form, null, vi.fn());
    expect(ops.store.get().saving).toBe(true);
    clears.find(([, ms]) => ms === 60_000)![0]();
    await saving;
    expect(ops.store.get()).toEqual({
      saving: false,
      saved: false,
      error: "The service did not answer in time. Please try again.",
    });
  });

  it("a save hands the user on and says so for 2,500 ms", async () => {
    const { ops, clears } = opsWith(async () => null);
    const onSave = vi.fn();
    await ops.save(form, { email: "anna@x.example" }, onSave);
    expect(onSave).toHaveBeenCalledWith({ email: "anna@x.example", ...form });
    expect(ops.store.get().saved).toBe(true);
    const note = clears.find(([, ms]) => ms === 2500)!;
    note[0]();
    expect(ops.store.get().saved).toBe(false);
  });
});
