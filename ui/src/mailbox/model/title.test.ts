import { describe, expect, it } from "vitest";
import type { Folder } from "../../service";
import { folderLabel, withDefaultFolders } from "../presentation";
import { documentTitle, type TitleInput } from "./title";

const translate = (key: string, params: Readonly<Record<string, string | number>> = {}) =>
  key.replace(/\{(\w+)\}/g, (whole, name: string) => String(params[name] ?? whole));
const tree = (unread: number): Folder[] =>
  withDefaultFolders([
    { name: "INBOX", role: "inbox", unreadCount: unread },
    { name: "Junk", role: "junk" },
    { name: "Göndərilənlər", displayName: "Göndərilənlər", role: "sent" },
    {
      name: "Projects",
      displayName: "Projects",
      children: [{ name: "Projects/Website relaunch", displayName: "Website relaunch" }],
    },
  ]);
const base: TitleInput = {
  composer: null,
  currentFolder: "INBOX",
  folders: tree(12),
  labels: [{ id: 3, name: "Work" }],
};

describe("the document title", () => {
  it.each([
    ["the inbox with unread mail", {}, "(12) Inbox - Orvanta Mail"],
    ["the inbox with none", { folders: tree(0) }, "Inbox - Orvanta Mail"],
    ["a role folder by its role", { currentFolder: "Junk" }, "Junk - Orvanta Mail"],
    ["a role folder with a name of its own, by its role", { currentFolder: "Göndərilənlər" }, "Sent - Orvanta Mail"],
    ["the starred view", { currentFolder: "__favorites" }, "Favorites - Orvanta Mail"],
    [
      "a nested folder by its own name",
      { currentFolder: "Projects/Website relaunch" },
      "Website relaunch - Orvanta Mail",
    ],
    ["a folder the tree lacks", { currentFolder: "archive" }, "Archive - Orvanta Mail"],
    ["a label view", { currentFolder: "__label_3" }, "Work - Orvanta Mail"],
    ["a reply being written", { composer: { mode: "reply" as const, prefill: {} } }, "Reply - Orvanta Mail"],
    ["a draft being edited", { composer: { mode: "draft" as const, prefill: {} } }, "Edit Draft - Orvanta Mail"],
  ])("%s", (_name, input, title) => {
    expect(documentTitle({ ...base, ...input }, translate, folderLabel)).toBe(title);
  });
});
