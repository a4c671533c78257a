import { describe, expect, it } from "vitest";
import type { Folder } from "../../service";
import { documentTitle, type TitleInput } from "./title";

const translate = (key: string, params: Readonly<Record<string, string | number>> = {}) =>
  key.replace(/\{(\w+)\}/g, (whole, name: string) => String(params[name] ?? whole));
const folderLabel = (name: string) => (name === "Junk" ? "Spam" : name);
const tree = (unread: number): Folder[] => [{ name: "INBOX", role: "inbox", unreadCount: unread }, { name: "Junk", role: "junk" }];
const base: TitleInput = { composer: null, currentFolder: "INBOX", folders: tree(12), labels: [{ id: 3, name: "Work" }] };

describe("the document title", () => {
  it.each([
    ["the inbox with unread mail", {}, "(12) Inbox - Orvanta Mail"],
    ["the inbox with none", { folders: tree(0) }, "Inbox - Orvanta Mail"],
    ["another folder through its label", { currentFolder: "Junk" }, "Spam - Orvanta Mail"],
    ["a folder the tree lacks", { currentFolder: "archive" }, "Archive - Orvanta Mail"],
    ["a label view", { currentFolder: "__label_3" }, "Work - Orvanta Mail"],
    ["a reply being written", { composer: { mode: "reply" as const, prefill: {} } }, "Reply - Orvanta Mail"],
    ["a draft being edited", { composer: { mode: "draft" as const, prefill: {} } }, "Edit Draft - Orvanta Mail"],
  ])("%s", (_name, input, title) => {
    expect(documentTitle({ ...base, ...input }, translate, folderLabel)).toBe(title);
  });
});
