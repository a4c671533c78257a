import { afterEach, describe, expect, it, vi } from "vitest";
import type { Folder } from "../../service";
import { fakeApi, settle } from "../settings-api.fake";
import { consistentTarget, defaultRule, isValidRule, moveTargets, withAction, type Rule } from "./rule-form";
import { ruleSentence } from "./rule-sentence";
import { createRulesOps } from "./rules-ops";

afterEach(() => vi.restoreAllMocks());

const folders: Folder[] = [
  { name: "INBOX", role: "inbox" },
  { name: "__favorites", role: "favorites" },
  { name: "Projects", children: [{ name: "Projects/Acme" }] },
  { name: "Archive", role: "archive" },
];
const targets = moveTargets(folders);
const labels = [
  { id: 3, name: "Work", color: "#000000" },
  { id: 4, name: "Home", color: "#ffffff" },
];
const rule = (changes: Partial<Rule>): Rule => ({ ...defaultRule, name: "R", ...changes });

describe("the move targets", () => {
  it("are the tree in pre-order without favourites", () => {
    expect(targets.map((f) => f.name)).toEqual(["INBOX", "Projects", "Projects/Acme", "Archive"]);
  });
});

describe("picking an action", () => {
  it.each([
    ["move keeps an existing folder", rule({ action: "label", actionValue: "Archive" }), "move", "Archive"],
    ["move falls back to the first folder", rule({ action: "label", actionValue: "label:3" }), "move", "INBOX"],
    ["label takes the label the value names", rule({ action: "move", actionValue: "Home" }), "label", "label:4"],
    ["label falls back to the first label", rule({ action: "move", actionValue: "INBOX" }), "label", "label:3"],
    [
      "forward keeps the address when it was forward",
      rule({ action: "forward", actionValue: "a@b.test" }),
      "forward",
      "a@b.test",
    ],
    ["forward starts empty after another action", rule({ action: "move", actionValue: "INBOX" }), "forward", ""],
    ["star has no target", rule({ action: "forward", actionValue: "a@b.test" }), "star", ""],
  ])("%s", (_case, form, action, value) => {
    expect(withAction(form, action, targets, labels).actionValue).toBe(value);
  });

  it("forward → star → forward empties the address", () => {
    const starred = withAction(rule({ action: "forward", actionValue: "a@b.test" }), "star", targets, labels);
    expect(withAction(starred, "forward", targets, labels).actionValue).toBe("");
  });

  it.each([
    ["move", [], labels],
    ["label", targets, []],
  ] as const)("with nothing to %s to, there is no target", (action, t, l) => {
    expect(withAction(rule({}), action, t, l).actionValue).toBe("");
    expect(isValidRule(withAction(rule({}), action, t, l))).toBe(false);
  });
});

describe("keeping the target consistent", () => {
  it.each([
    ["a folder that no longer exists switches to the first", rule({ action: "move", actionValue: "Gone" }), "INBOX"],
    ["a label named by name becomes label: and its id", rule({ action: "label", actionValue: "Home" }), "label:4"],
    ["an unknown label switches to the first", rule({ action: "label", actionValue: "label:99" }), "label:3"],
    ["a forward address stays", rule({ action: "forward", actionValue: "x@y.test" }), "x@y.test"],
  ])("%s", (_case, form, value) => {
    expect(consistentTarget(form, targets, labels).actionValue).toBe(value);
  });
});

describe("the rule sentence", () => {
  const label = (name: string) => `shown:${name}`;
  it.each([
    [
      "known tables",
      rule({
        matchField: "subject",
        matchType: "starts_with",
        action: "move",
        actionValue: "Gone",
        matchValue: "Invoice",
      }),
      ["Subject", "Starts with", "Move to folder", "Invoice", "shown:Gone"],
    ],
    [
      "unknown values",
      rule({ matchField: "cc", matchType: "sounds_like_it", action: "archive_now", actionValue: "" }),
      ["cc", "sounds like_it", "archive now", "", ""],
    ],
    [
      "a label by name",
      rule({ action: "label", actionValue: "Home" }),
      ["From", "Contains", "Apply label", "", "Home"],
    ],
    [
      "a label by id",
      rule({ action: "label", actionValue: "label:3" }),
      ["From", "Contains", "Apply label", "", "Work"],
    ],
    [
      "a label that is gone",
      rule({ action: "label", actionValue: "label:99" }),
      ["From", "Contains", "Apply label", "", "label:99"],
    ],
  ])("with %s", (_case, form, [field, matchType, action, value, target]) => {
    expect(ruleSentence(form, labels, label)).toEqual({ field, matchType, action, value, target });
  });
});

describe("saving a rule", () => {
  /** The page once its rules and labels have arrived. */
  const opsWith = async (methods: Parameters<typeof fakeApi>[0]) => {
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    const api = fakeApi({ getFilters: async () => [], getLabels: async () => labels, ...methods });
    const ops = createRulesOps(api, targets);
    ops.load();
    await settle();
    return { api, ops };
  };

  it.each([
    ["lacks a domain is refused on the page", "boss@work", false],
    ["is whole goes out", "boss@work.example", true],
  ])("a forwarding address that %s (%s)", async (_case, address, sent) => {
    const { api, ops } = await opsWith({ createFilter: async (f: never) => ({ id: 3, ...(f as object) }) });
    ops.editForm({ name: "Fwd" });
    ops.chooseAction("forward");
    ops.editForm({ actionValue: address });
    await ops.save();
    expect(vi.mocked(api.createFilter).mock.calls.length).toBe(sent ? 1 : 0);
    expect(ops.store.get().error).toBe(sent ? "" : "Enter a valid forwarding address.");
  });

  it("a second press while the first save is on its way creates nothing more", async () => {
    let finish!: (answer: unknown) => void;
    const { api, ops } = await opsWith({ createFilter: () => new Promise((resolve) => (finish = resolve)) });
    ops.editForm({ name: "Once" });
    const first = ops.save();
    await ops.save();
    finish({ id: 3, ...ops.store.get().form });
    await first;
    expect(api.createFilter).toHaveBeenCalledTimes(1);
    expect(ops.store.get().list).toHaveLength(1);
  });

  it("a legacy label rule opened and saved goes out with label: and its id", async () => {
    const legacy = { id: 7, ...rule({ action: "label", actionValue: "Work", enabled: false }) };
    const { api, ops } = await opsWith({
      getFilters: async () => [legacy],
      updateFilter: async (_id: never, f: never) => ({ id: 7, ...(f as object) }),
    });
    ops.edit(legacy);
    await ops.save();
    expect(api.updateFilter).toHaveBeenCalledWith(7, {
      ...rule({ action: "label", actionValue: "label:3" }),
      enabled: false,
    });
  });

  it("a warning still adds the rule, resets the form and shows in place of the hint", async () => {
    const { ops } = await opsWith({
      createFilter: async (f: never) => ({
        id: 8,
        ...(f as object),
        warning: "Forwarding to an external address starts after the recipient confirms it.",
      }),
    });
    ops.editForm({ name: "Fwd" });
    ops.chooseAction("forward");
    ops.editForm({ actionValue: "x@elsewhere.test" });
    await ops.save();
    expect(ops.store.get()).toMatchObject({
      list: [{ id: 8, name: "Fwd" }],
      editedId: null,
      form: { name: "", action: "move", actionValue: "INBOX" },
      error: "Forwarding to an external address starts after the recipient confirms it.",
    });
  });

  it.each([
    [
      "the service's own text",
      new Error("Request failed: Forwarding address is not valid."),
      "Request failed: Forwarding address is not valid.",
    ],
    ["the page's text when the service gave none", new Error(""), "Could not save the rule. Please try again."],
  ])("a failed save keeps the form and shows %s", async (_case, failure, text) => {
    const { ops } = await opsWith({
      createFilter: async () => {
        throw failure;
      },
    });
    ops.editForm({ name: "Keep" });
    await ops.save();
    expect(ops.store.get()).toMatchObject({ form: { name: "Keep" }, saving: false, error: text });
  });

  it.each([
    ["the rules", { getFilters: async () => Promise.reject(new Error("HTTP 500")) }],
    ["the labels", { getLabels: async () => Promise.reject(new Error("HTTP 500")) }],
  ])("a page that could not load %s says so and saves nothing", async (_case, failing) => {
    const { api, ops } = await opsWith({ ...failing, createFilter: async () => ({ id: 3 }) });
    ops.editForm({ name: "Star it" });
    ops.chooseAction("star");
    await ops.save();
    expect(api.createFilter).not.toHaveBeenCalled();
    expect(ops.store.get().load).toBe("failed");
  });

  it("saves nothing while the rules are still on their way", async () => {
    const api = fakeApi({
      getFilters: () => new Promise(() => undefined),
      getLabels: async () => labels,
      createFilter: async () => ({ id: 3 }),
    });
    const ops = createRulesOps(api, targets);
    ops.load();
    await settle();
    ops.editForm({ name: "Star it" });
    ops.chooseAction("star");
    await ops.save();
    expect(api.createFilter).not.toHaveBeenCalled();
    expect(ops.store.get().load).toBe("loading");
  });
});

describe("deleting a rule", () => {
  it("after confirmation removes it, resets the form that edited it and shows the service's warning", async () => {
    const victim = { id: 5, ...rule({ name: "Old", action: "star" }) };
    const api = fakeApi({
      getFilters: async () => [victim],
      getLabels: async () => labels,
      deleteFilter: async () => ({ warning: "Messages already moved stay where they are." }),
    });
    const ops = createRulesOps(api, targets);
    ops.load();
    await vi.waitFor(() => expect(ops.store.get().list).toHaveLength(1));
    ops.edit(victim);
    ops.askDelete(victim);
    expect(api.deleteFilter).not.toHaveBeenCalled();
    await ops.confirmDelete();
    expect(ops.store.get()).toMatchObject({
      list: [],
      editedId: null,
      confirming: null,
      deleting: false,
      form: { name: "" },
      error: "Messages already moved stay where they are.",
    });
  });

  it("a failed deletion keeps the dialog open with its text", async () => {
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    const victim = { id: 5, ...rule({ name: "Old" }) };
    const ops = createRulesOps(
      fakeApi({
        deleteFilter: async () => {
          throw new Error("HTTP 500");
        },
      }),
      targets,
    );
    ops.askDelete(victim);
    await ops.confirmDelete();
    expect(ops.store.get()).toMatchObject({
      confirming: victim,
      deleting: false,
      error: "Could not delete the rule. Please try again.",
    });
  });
});
