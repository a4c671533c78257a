import { describe, expect, it, vi } from "vitest";
import type { Folder } from "../../service";
import { canonicalFolderName, defaultFolders, flattenFolders, folderLabel, withDefaultFolders } from "./folders";

const names = (folders: Folder[]) => folders.map((folder) => folder.name);
const defaultNames = ["INBOX", "__favorites", "Junk", "Sent", "Drafts", "Trash"];

// Translated texts are marked, so a test sees which names went through the dictionary.
vi.mock("../../i18n", async (original) => ({
  ...(await original<typeof import("../../i18n")>()),
  translate: (key: string) => `«${key}»`,
}));

describe("withDefaultFolders", () => {
  it.each([
    ["null", null],
    ["a text", "INBOX"],
    ["an empty list", []],
  ])("of %s gives the six defaults", (_name, tree) => {
    expect(withDefaultFolders(tree)).toEqual(defaultFolders());
  });

  it("takes the service's first folder of each default role as it is and drops later ones", () => {
    const inbox = { name: "Inbox", role: "inbox", unreadCount: 4, children: [{ name: "Inbox/Kids" }] };
    const second = { name: "Other inbox", role: "inbox", unreadCount: 9 };
    const merged = withDefaultFolders([inbox, second]);
    expect(merged[0]).toBe(inbox);
    expect(names(merged)).toEqual(["Inbox", ...defaultNames.slice(1)]);
  });

  it("keeps its own Favorites entry with the service's unread count", () => {
    const merged = withDefaultFolders([{ name: "Starred", role: "favorites", unreadCount: 5, messageCount: 40 }]);
    expect(merged[1]).toEqual({ ...defaultFolders()[1], unreadCount: 5 });
    expect(merged[1]!.messageCount).toBeNull();
    expect(names(merged)).not.toContain("Starred");
  });

  it("appends archive, spam, custom and role-less folders in service order", () => {
    const merged = withDefaultFolders([
      { name: "Receipts" },
      { name: "Archive", role: "archive" },
      { name: "Spam", role: "spam" },
      { name: "Projects", role: "custom" },
    ]);
    expect(names(merged)).toEqual([...defaultNames, "Receipts", "Archive", "Spam", "Projects"]);
  });

  it("hands out fresh default copies, so one caller's change never reaches another", () => {
    withDefaultFolders(null)[0]!.children!.push({ name: "x" });
    expect(withDefaultFolders(null)[0]!.children).toEqual([]);
  });
});

describe("folder names", () => {
  it.each([
    ["inbox", "Inbox"],
    ["INBOX", "Inbox"],
    ["InBox", "Inbox"],
    ["sent", "Sent"],
    ["ARCHIVE", "Archive"],
    ["Receipts", null],
    ["", null],
  ])("canonicalFolderName(%j) is %j", (name, expected) => {
    expect(canonicalFolderName(name)).toBe(expected);
  });

  it.each([
    ["the name inbox", "inbox", "«Inbox»"],
    ["the name INBOX", "INBOX", "«Inbox»"],
    ["the name InBox", "InBox", "«Inbox»"],
    ["the name Receipts, untranslated", "Receipts", "Receipts"],
    ["a junk folder shown as Spam: the role wins", { name: "Junk", displayName: "Spam", role: "junk" }, "«Junk»"],
    ["a role-less folder shown as archive", { name: "x", displayName: "archive" }, "«Archive»"],
    ["a role-less folder without a display name", { name: "sent" }, "«Sent»"],
    ["a custom folder", { name: "Work", role: "custom" }, "Work"],
    ["nothing", null, ""],
  ])("folderLabel of %s", (_case, folder, expected) => {
    expect(folderLabel(folder as Folder | string | null)).toBe(expected);
  });
});

describe("flattenFolders", () => {
  it("lists each folder before its descendants, depth first", () => {
    const tree: Folder[] = [
      { name: "A", children: [{ name: "A/1", children: [{ name: "A/1/x" }] }, { name: "A/2" }] },
      { name: "B" },
    ];
    expect(names(flattenFolders(tree))).toEqual(["A", "A/1", "A/1/x", "A/2", "B"]);
  });
});
