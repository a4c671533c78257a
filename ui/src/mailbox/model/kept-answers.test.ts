import { describe, expect, it } from "vitest";
import { keepEqualRows, keptPatch, sameData } from "./kept-answers";
import { row } from "../mailbox.fake";

describe("sameData", () => {
  it.each([
    ["members in another order", { a: 1, b: { c: [1, 2] } }, { b: { c: [1, 2] }, a: 1 }, true],
    ["a nested member differs", { from: { name: "Ann" } }, { from: { name: "Anna" } }, false],
    ["one more member", { a: 1 }, { a: 1, b: null }, false],
    ["a list and an object of the same members", [1], { 0: 1 }, false],
    ["lists of another length", [1, 2], [1], false],
    ["null and an empty object", null, {}, false],
    ["a number and its text", 1, "1", false],
  ])("%s: %s", (_case, a, b, same) => {
    expect(sameData(a, b)).toBe(same);
    expect(sameData(b, a)).toBe(same);
  });
});

describe("keepEqualRows", () => {
  it("keeps the shown objects of equal rows, and the shown list when nothing changed", () => {
    const shown = [row(1), row(2, { folder: "Sent" })];
    expect(keepEqualRows(shown, [row(1), row(2, { folder: "Sent" })], "INBOX")).toBe(shown);
    const moved = keepEqualRows(shown, [row(2, { folder: "Sent" }), row(1)], "INBOX");
    expect(moved).not.toBe(shown);
    expect(moved[0]).toBe(shown[1]);
    const changed = keepEqualRows(shown, [row(1, { isRead: false }), row(2, { folder: "Sent" })], "INBOX");
    expect(changed[0]).not.toBe(shown[0]);
    expect(changed[1]).toBe(shown[1]);
  });
});

describe("keptPatch", () => {
  it("keeps each field that holds the shown data and takes the others", () => {
    const state = { folders: [{ name: "INBOX", unreadCount: 2 }], labels: [{ id: 1, name: "Work" }] };
    const patch = keptPatch(state, { folders: [{ name: "INBOX", unreadCount: 2 }], labels: [{ id: 1, name: "Home" }] });
    expect(patch.folders).toBe(state.folders);
    expect(patch.labels).toEqual([{ id: 1, name: "Home" }]);
  });
});
