import { afterEach, describe, expect, it, vi } from "vitest";
import { deferred, fakeApi } from "../settings-api.fake";
import { categoryLabel, isValidTemplate, templateFormOf } from "./template-form";
import { createTemplatesOps } from "./templates-ops";

afterEach(() => vi.restoreAllMocks());

describe("a template form", () => {
  it.each([
    ["a name and a subject", { name: "Intro", subject: "Hello", body: "" }, true],
    ["a name and a message", { name: "Intro", subject: "", body: "Text" }, true],
    ["a name alone", { name: "Intro", subject: "", body: "" }, false],
    ["spaces for subject and message", { name: "Intro", subject: "  ", body: "\n " }, false],
    ["a name of spaces", { name: "   ", subject: "Hello", body: "Text" }, false],
  ])("with %s is valid: %s", (_case, fields, valid) => {
    expect(isValidTemplate({ category: "general", ...fields })).toBe(valid);
  });

  it.each([
    ["sales", "Sales"],
    ["follow-up", "Follow-up"],
    ["newsletter", "General"],
    [undefined, "General"],
  ])("the category %j reads %j", (category, label) => {
    expect(categoryLabel(category)).toBe(label);
  });

  it("keeps a category the table lacks when opened for editing", () => {
    expect(templateFormOf({ id: 1, name: "Old", category: "newsletter" })).toEqual({
      name: "Old",
      subject: "",
      body: "",
      category: "newsletter",
    });
  });
});

function opsWith(methods: Parameters<typeof fakeApi>[0]) {
  vi.spyOn(console, "error").mockImplementation(() => undefined);
  const api = fakeApi({
    getTemplates: async () => [{ id: 1, name: "Old", subject: "S", body: "B", category: "newsletter", usageCount: 3 }],
    ...methods,
  });
  return { api, ops: createTemplatesOps(api) };
}

describe("the templates page", () => {
  it("saves an edited template with its own category and the fields as typed", async () => {
    const { api, ops } = opsWith({
      updateTemplate: async (_id: never, form: never) => ({ id: 1, ...(form as object) }),
    });
    await ops.load();
    ops.edit(ops.store.get().list[0]!);
    ops.editForm({ name: " Old " });
    await ops.save();
    expect(api.updateTemplate).toHaveBeenCalledWith(1, {
      name: " Old ",
      subject: "S",
      body: "B",
      category: "newsletter",
    });
    expect(ops.store.get()).toMatchObject({ editedId: null, form: { name: "", category: "general" }, saving: false });
  });

  it("a failed load shows its text", async () => {
    const { ops } = opsWith({
      getTemplates: async () => {
        throw new Error("HTTP 500");
      },
    });
    await ops.load();
    expect(ops.store.get().loadFailed).toBe(true);
  });

  it("a failed save keeps the form and shows its text", async () => {
    const { ops } = opsWith({
      createTemplate: async () => {
        throw new Error("HTTP 400");
      },
    });
    ops.editForm({ name: "New", body: "Text" });
    await ops.save();
    expect(ops.store.get()).toMatchObject({
      form: { name: "New", body: "Text" },
      saving: false,
      error: "Could not save the template. Please check the fields and try again.",
    });
  });

  it("a deletion waits for confirmation, cannot be cancelled while it runs and closes when done", async () => {
    const answer = deferred<unknown>();
    const { api, ops } = opsWith({ deleteTemplate: () => answer.promise });
    await ops.load();
    const template = ops.store.get().list[0]!;
    ops.askDelete(template);
    expect(api.deleteTemplate).not.toHaveBeenCalled();
    const running = ops.confirmDelete();
    ops.cancelDelete();
    expect(ops.store.get()).toMatchObject({ confirming: template, deleting: true });
    answer.resolve(null);
    await running;
    expect(ops.store.get()).toMatchObject({ confirming: null, deleting: false, list: [] });
  });

  it.each([
    ["the template being edited empties the form", 1, { editedId: null, form: { name: "" } }],
    ["another template leaves the form as it is", 2, { editedId: 1, form: { name: "Typed" } }],
  ])("deleting %s", async (_case, deletedId, expected) => {
    const two = [
      { id: 1, name: "Old", subject: "S", body: "B", category: "newsletter", usageCount: 3 },
      { id: 2, name: "Other", subject: "", body: "C", category: "general", usageCount: 0 },
    ];
    const { ops } = opsWith({ getTemplates: async () => two, deleteTemplate: async () => null });
    await ops.load();
    ops.edit(ops.store.get().list[0]!);
    ops.editForm({ name: "Typed" });
    ops.askDelete(ops.store.get().list.find((template) => template.id === deletedId)!);
    await ops.confirmDelete();
    expect(ops.store.get()).toMatchObject(expected);
  });

  it("a failed deletion keeps the dialog open for a retry", async () => {
    const { ops } = opsWith({
      deleteTemplate: async () => {
        throw new Error("HTTP 500");
      },
    });
    await ops.load();
    ops.askDelete(ops.store.get().list[0]!);
    await ops.confirmDelete();
    expect(ops.store.get()).toMatchObject({
      deleting: false,
      error: "Could not delete the template. Please try again.",
    });
    expect(ops.store.get().confirming).not.toBeNull();
  });
});
