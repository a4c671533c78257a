import { afterEach, describe, expect, it, vi } from "vitest";
import { ServiceRefusalError } from "../../service";
import { deferred, fakeApi, settle } from "../settings-api.fake";
import { contactList, createContactsOps } from "./contacts-ops";

const ann = { id: 1, email: "ann@x.test", name: "Ann" };
const bob = { id: 2, email: "bob@x.test", name: "" };

afterEach(() => vi.restoreAllMocks());

/** The page once its first list has arrived. */
async function loadedPage(methods: Parameters<typeof fakeApi>[0]) {
  const api = fakeApi({ getContacts: async () => [], ...methods });
  const ops = createContactsOps(api);
  await ops.load();
  return { api, ops };
}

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
    expect(ops.store.get().list).toEqual([ann]);
  });

  it("a failed search after the page loaded is the search's failure: the list is unknown, adding still works", async () => {
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    const { api, ops } = await loadedPage({ getContacts: async () => [ann], createContact: async () => null });
    vi.mocked(api.getContacts).mockRejectedValueOnce(new Error("HTTP 500"));
    ops.search("zz");
    await settle();
    expect(ops.store.get()).toMatchObject({ load: "loaded", searchFailed: true, list: [] });
    ops.setEmail("bob@x.test");
    await ops.add();
    expect(api.createContact).toHaveBeenCalledWith({ email: "bob@x.test", name: "" });
    expect(ops.store.get()).toMatchObject({ searchFailed: false, list: [ann] });
  });

  it("a page whose first list failed adds nothing until a list arrives", async () => {
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    const api = fakeApi({ getContacts: async () => [ann], createContact: async () => null });
    vi.mocked(api.getContacts).mockRejectedValueOnce(new Error("HTTP 500"));
    const ops = createContactsOps(api);
    await ops.load();
    ops.setEmail("bob@x.test");
    await ops.add();
    expect(api.createContact).not.toHaveBeenCalled();
    expect(ops.store.get()).toMatchObject({ load: "failed", searchFailed: false, list: [] });
    await ops.load();
    expect(ops.store.get()).toMatchObject({ load: "loaded", list: [ann] });
    await ops.add();
    expect(api.createContact).toHaveBeenCalledWith({ email: "bob@x.test", name: "" });
  });
});

describe("adding", () => {
  it("sends the address trimmed and a name of spaces as empty, then loads again with the search", async () => {
    const { api, ops } = await loadedPage({ createContact: async () => null, getContacts: async () => [bob] });
    ops.store.set({ search: " bo " });
    ops.setEmail("  bob@x.test ");
    ops.setName("   ");
    await ops.add();
    expect(api.createContact).toHaveBeenCalledWith({ email: "bob@x.test", name: "" });
    expect(api.getContacts).toHaveBeenCalledWith("bo");
    expect(ops.store.get()).toMatchObject({ email: "", name: "", list: [bob], adding: false });
  });

  it.each([
    [
      "the service's own text",
      new ServiceRefusalError(
        "Request failed: A contact with this email already exists.",
        "A contact with this email already exists.",
      ),
      "A contact with this email already exists.",
    ],
    ["the page's own text without one", {}, "Could not add contact."],
  ])("a refusal shows %s and keeps the inputs", async (_case, failure, text) => {
    const { ops } = await loadedPage({
      createContact: async () => {
        throw failure;
      },
    });
    ops.setEmail("ann@x.test");
    await ops.add();
    expect(ops.store.get()).toMatchObject({ email: "ann@x.test", error: text, adding: false });
  });

  it.each([
    ["nothing but blanks", "  "],
    ["no domain", "ann@x"],
    ["no at sign", "ann.x.test"],
    ["a blank inside", "ann b@x.test"],
  ])("an address with %s is refused on the page and sends nothing", async (_case, email) => {
    const { api, ops } = await loadedPage({ createContact: async () => null });
    ops.setEmail(email);
    await ops.add();
    expect(api.createContact).not.toHaveBeenCalled();
    expect(ops.store.get()).toMatchObject({ email, error: "Enter a valid email address." });
  });
});
