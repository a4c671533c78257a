import { describe, expect, it } from "vitest";
import type { Folder } from "../../service";
import { folderRoute, parseLocation } from "./route-grammar";

const uuid = "0b6f3c1e-4a2d-4c3b-9e8f-1a2b3c4d5e6f";

describe("reading the address", () => {
  it.each([
    ["/", { folder: "INBOX", view: "mail", uuid: "" }],
    ["/sent", { folder: "Sent" }],
    ["/spam", { folder: "Junk" }],
    ["/favorites/" + uuid, { folder: "__favorites", uuid }],
    ["/Sent", { folder: "INBOX" }],
    ["/mail/Projects", { folder: "INBOX" }],
    ["/email/" + uuid, { folder: "INBOX", uuid }],
    ["/email/" + uuid.toUpperCase(), { uuid: uuid.toUpperCase() }],
    ["/email/notauuid", { folder: "INBOX", uuid: "" }],
    ["/email/0b6f3c1e-4a2d-6c3b-9e8f-1a2b3c4d5e6f", { uuid: "" }],
    ["/compose", { compose: true, view: "mail" }],
    ["/help", { view: "help" }],
    ["/settings", { view: "settings", settingsTab: "profile" }],
    ["/settings/rules", { view: "settings", settingsTab: "rules" }],
    ["/settings/contacts", { view: "settings", settingsTab: "profile" }],
    ["//inbox/x/y", { folder: "INBOX", uuid: "" }],
  ])("%s", (path, expected) => {
    expect(parseLocation(path)).toMatchObject(expected);
  });
});

describe("writing a folder's route", () => {
  const tree: Folder[] = [
    { name: "Sent Items", role: "sent" },
    { name: "Projects", role: "custom", children: [{ name: "2026 plans" }] },
  ];
  it.each([
    ["__favorites", "favorites"],
    ["Sent Items", "sent"],
    ["INBOX", "inbox"],
    ["Junk", "spam"],
    ["Spam", "spam"],
    ["Trash", "trash"],
    ["2026 plans", "mail/2026%20plans"],
    ["__label_3", "mail/__label_3"],
  ])("%s → %s", (name, route) => {
    expect(folderRoute(name, tree)).toBe(route);
  });
});
