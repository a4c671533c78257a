import { describe, expect, it } from "vitest";
import { deferred, fakeApi } from "../settings-api.fake";
import { contactList, createContactsOps } from "./contacts-ops";

const ann = { id: 1, email: "ann@x.test", name: "Ann" };
const bob = { id: 2, email: "bob@x.test", name: "" };

describe("the contact list answer", () => {
  it.each([
    ["a list", [ann], [ann]],
    ["an object holding it", { contacts: [bob] }, [bob]],
    ["anything else", { items: [ann] }, []],
    ["nothing", null, []],
  ])("as %s", (_case, answer, list) => {
    expect(contactList(answer)).toEqual(list);
  });
});

describe("searching", () => {
  it("shows the answer to the latest text, whatever order the answers arrive in", async () => {
    const answers = new Map([
      ["a", deferred<unknown>()],
      ["an", deferred<unknown>()],
    ]);
    const api = fakeApi({ getContacts: (text: never) => answers.get(text)!.promise });
    const ops = createContactsOps(api);
    ops.search(" a");
    ops.search("an ");
    answers.get("an")!.resolve([ann]);
    answers.get("a")!.resolve([ann, bob]);
    await Promise.all([...answers.values()].map((a) => a.promise));
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(ops.state.get().list).toEqual([ann]);
  });

  it("a failed search empties the list", async () => {
    const api = fakeApi({
      getContacts: async () => {
        throw new Error("HTTP 500");
      },
    });
    const ops = createContactsOps(api);
    ops.state.set({ list: [ann] });
    await ops.load();
    expect(ops.state.get().list).toEqual([]);
  });
});

describe("adding", () => {
  it("sends the address trimmed and a name of spaces as empty, then loads again with the search", async () => {
    const api = fakeApi({ createContact: async () => null, getContacts: async () => [bob] });
    const ops = createContactsOps(api);
    ops.state.set({ search: " bo " });
    ops.setEmail("  bob@x.test ");
    ops.setName("   ");
    await ops.add();
    expect(api.createContact).toHaveBeenCalledWith({ email: "bob@x.test", name: "" });
    expect(api.getContacts).toHaveBeenCalledWith("bo");
    expect(ops.state.get()).toMatchObject({ email: "", name: "", list: [bob], adding: false });
  });

  it.each([
    [
      "the service's text",
      new Error("Request failed: A contact with this email already exists."),
      "Request failed: A contact with this email already exists.",
    ],
    ["the page's own text without one", {}, "Could not add contact."],
  ])("a refusal shows %s and keeps the inputs", async (_case, failure, text) => {
    const api = fakeApi({
      createContact: async () => {
        throw failure;
      },
    });
    const ops = createContactsOps(api);
    ops.setEmail("ann@x.test");
    await ops.add();
    expect(ops.state.get()).toMatchObject({ email: "ann@x.test", error: text, adding: false });
  });
});
