import { afterEach, describe, expect, it, vi } from "vitest";
import { deferred, fakeApi, settle } from "../settings-api.fake";
import { defaultIdOf, freshSignatureForm, rolledBack } from "./signature-form";
import { createSignaturesOps } from "./signatures-ops";

const work = { id: 1, name: "Work", body: "Regards", isDefault: true };
const home = { id: 2, name: "Home", body: "Cheers", isDefault: false };

afterEach(() => vi.restoreAllMocks());

describe("the signature form's rules", () => {
  it.each([
    [0, true],
    [1, false],
    [5, false],
  ])("a fresh form for %i saved signatures is a default one: %s", (count, isDefault) => {
    expect(freshSignatureForm(count)).toEqual({ name: "", body: "", isDefault });
  });

  it.each([
    ["", null],
    ["7", 7],
    ["42", 42],
  ])("the select value %j gives the id %j", (value, id) => {
    expect(defaultIdOf(value)).toBe(id);
  });

  it.each([
    [
      "the member still holds the tried value",
      { internalId: 2, externalId: null },
      { internalId: 1, externalId: null },
    ],
    ["a later change replaced it", { internalId: 1, externalId: 2 }, { internalId: 1, externalId: 2 }],
  ])("a failed internal change from 1 to 2 rolls back when %s", (_case, pair, expected) => {
    expect(rolledBack(pair, "internalId", 2, 1)).toEqual(expected);
  });
});

function opsWith(methods: Parameters<typeof fakeApi>[0], cached = [work, home]) {
  vi.spyOn(console, "error").mockImplementation(() => undefined);
  const api = fakeApi({
    peekSignatures: () => cached,
    peekSignatureDefaults: () => ({ internalId: 1, externalId: null }),
    getSignatures: async () => cached,
    getPreferences: async () => ({ defaultInternalSignatureId: 1 }),
    updatePreferences: async () => null,
    refreshSignatures: async () => cached,
    ...methods,
  });
  return { api, ops: createSignaturesOps(api) };
}

/** The page once both of the service's answers have arrived. */
async function loadedOpsWith(methods: Parameters<typeof fakeApi>[0], cached = [work, home]) {
  const page = opsWith(methods, cached);
  page.ops.load();
  await settle();
  return page;
}

describe("the default pair", () => {
  it("starts from the cache and sends null or a number for one member", async () => {
    const { api, ops } = opsWith({});
    expect(ops.store.get().defaults).toEqual({ internalId: 1, externalId: null });
    ops.load();
    await settle();
    await ops.changeDefault("externalId", "2");
    await ops.changeDefault("internalId", "");
    expect(vi.mocked(api.updatePreferences).mock.calls).toEqual([
      [{ defaultExternalSignatureId: 2 }],
      [{ defaultInternalSignatureId: null }],
    ]);
    expect(ops.store.get().defaults).toEqual({ internalId: null, externalId: 2 });
  });

  it("a failed change undoes only its own member, never a later one that succeeded", async () => {
    const first = deferred<unknown>();
    const { api, ops } = await loadedOpsWith({});
    vi.mocked(api.updatePreferences)
      .mockImplementationOnce(() => first.promise)
      .mockImplementationOnce(async () => null);
    const internal = ops.changeDefault("internalId", "2");
    await ops.changeDefault("externalId", "1");
    first.reject(new Error("HTTP 500"));
    await internal;
    expect(ops.store.get()).toMatchObject({
      defaults: { internalId: 1, externalId: 1 },
      error: "Could not save the default signature. Try again.",
    });
  });

  it("a failed change overtaken by another of the same member leaves the newer value", async () => {
    const first = deferred<unknown>();
    const { api, ops } = await loadedOpsWith({});
    vi.mocked(api.updatePreferences)
      .mockImplementationOnce(() => first.promise)
      .mockImplementationOnce(async () => null);
    const slow = ops.changeDefault("internalId", "2");
    await ops.changeDefault("internalId", "");
    first.reject(new Error("HTTP 500"));
    await slow;
    expect(ops.store.get().defaults.internalId).toBeNull();
  });
});

describe("changing the list", () => {
  it("deleting the internal default resets its select without a preferences request", async () => {
    const { api, ops } = await loadedOpsWith({
      deleteSignature: async () => null,
      refreshSignatures: async () => [home],
    });
    await ops.remove(work);
    expect(api.updatePreferences).not.toHaveBeenCalled();
    expect(ops.store.get()).toMatchObject({ defaults: { internalId: null }, list: [home] });
  });

  it("deleting the signature being edited returns to a new one", async () => {
    const { ops } = await loadedOpsWith({ deleteSignature: async () => null, refreshSignatures: async () => [home] });
    ops.edit(work);
    await ops.remove(work);
    expect(ops.store.get()).toMatchObject({ editedId: null, form: { name: "", isDefault: false } });
  });

  it("the first signature added makes the next fresh form a plain one; a failed refresh keeps the local list", async () => {
    const added = { id: 9, name: "First", body: "", isDefault: true };
    const { api, ops } = await loadedOpsWith(
      {
        getSignatures: async () => [],
        createSignature: async () => added,
        refreshSignatures: async () => {
          throw new Error("offline");
        },
      },
      [],
    );
    expect(ops.store.get().form.isDefault).toBe(true);
    ops.editForm({ name: "First" });
    await ops.save();
    expect(api.createSignature).toHaveBeenCalledWith({ name: "First", body: "", isDefault: true });
    expect(ops.store.get()).toMatchObject({ list: [added], form: { name: "", isDefault: false } });
  });

  it("an update replaces its entry; the refreshed list wins over the local one", async () => {
    const renamed = { ...home, name: "House" };
    const { ops } = await loadedOpsWith({
      updateSignature: async () => renamed,
      refreshSignatures: async () => [renamed],
    });
    ops.edit(home);
    ops.editForm({ name: "House" });
    await ops.save();
    expect(ops.store.get()).toMatchObject({ list: [renamed], editedId: null });
  });

  it("a name of spaces saves nothing; a failed save keeps the form and says why", async () => {
    const { api, ops } = await loadedOpsWith({
      createSignature: async () => {
        throw new Error("Request failed: Signature name is too long.");
      },
    });
    ops.editForm({ name: "   " });
    await ops.save();
    expect(api.createSignature).not.toHaveBeenCalled();
    ops.editForm({ name: "New" });
    await ops.save();
    await settle();
    expect(ops.store.get()).toMatchObject({
      list: [work, home],
      form: { name: "New" },
      saving: false,
      formError: "Request failed: Signature name is too long.",
    });
  });

  it("a failed delete keeps the signature and says so", async () => {
    const { ops } = await loadedOpsWith({
      deleteSignature: async () => {
        throw new Error("HTTP 500");
      },
    });
    await ops.remove(work);
    expect(ops.store.get()).toMatchObject({ list: [work, home], formError: "HTTP 500" });
  });

  it("a second press while the first save is on its way creates nothing more", async () => {
    const answer = deferred<unknown>();
    const { api, ops } = await loadedOpsWith({ createSignature: () => answer.promise });
    ops.editForm({ name: "New" });
    const first = ops.save();
    await ops.save();
    answer.resolve({ id: 9, name: "New", body: "" });
    await first;
    expect(api.createSignature).toHaveBeenCalledTimes(1);
  });
});

describe("a page whose load failed", () => {
  const refused = new Error("HTTP 500");
  it.each([
    ["the list", { getSignatures: async () => Promise.reject(refused) }],
    ["the default pair", { getPreferences: async () => Promise.reject(refused) }],
  ])("keeps showing the cache when %s did not load, says so and changes nothing", async (_case, failing) => {
    const { api, ops } = await loadedOpsWith({
      ...failing,
      createSignature: async () => ({ id: 9 }),
      updateSignature: async () => ({ id: 1 }),
      deleteSignature: async () => null,
    });
    ops.editForm({ name: "New" });
    await ops.save();
    ops.edit(work);
    await ops.save();
    await ops.remove(home);
    await ops.changeDefault("externalId", "2");
    for (const change of [api.createSignature, api.updateSignature, api.deleteSignature, api.updatePreferences]) {
      expect(change).not.toHaveBeenCalled();
    }
    expect(ops.store.get()).toMatchObject({
      load: "failed",
      list: [work, home],
      defaults: { internalId: 1, externalId: null },
    });
  });

  it("changes nothing while the service has not answered yet", async () => {
    const { api, ops } = opsWith({
      getSignatures: () => new Promise(() => undefined),
      createSignature: async () => ({ id: 9 }),
    });
    ops.load();
    await settle();
    ops.editForm({ name: "New" });
    await ops.save();
    expect(api.createSignature).not.toHaveBeenCalled();
    expect(ops.store.get().load).toBe("loading");
  });

  it("an empty cache does not make a new signature the default over the service's own ones", async () => {
    const { ops } = opsWith({ getSignatures: async () => [work, home] }, []);
    expect(ops.store.get().form.isDefault).toBe(true);
    ops.load();
    await settle();
    expect(ops.store.get()).toMatchObject({ load: "loaded", list: [work, home], form: { isDefault: false } });
  });
});
