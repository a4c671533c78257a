import { describe, expect, it } from "vitest";
import { initialState } from "../model/initial";
import { parseLocation } from "../model/route-grammar";
import type { MailboxState } from "../model/types";
import { testMailbox } from "../mailbox.fake";
import { isTypingTarget, keyCommand } from "./keyboard";

const state = (patch: Partial<MailboxState>): MailboxState => ({ ...testMailbox().ctx.get(), ...patch });
const loaded = { uid: 1, isRead: true };
const press = (key: string, mods: { metaKey?: boolean; ctrlKey?: boolean } = {}) => ({
  key,
  metaKey: false,
  ctrlKey: false,
  ...mods,
});

describe("the keyboard shortcuts", () => {
  it.each([
    ["Escape closes the open message", "Escape", {}, { selectedUid: 1 }, false, "close"],
    ["Escape stands back for a dialog", "Escape", {}, { selectedUid: 1 }, true, null],
    [
      "Escape stands back for a composer",
      "Escape",
      {},
      { selectedUid: 1, composer: { mode: "new", prefill: {} } },
      false,
      null,
    ],
    ["Escape needs something open", "Escape", {}, {}, false, null],
    ["Escape outside the mail view", "Escape", {}, { selectedUid: 1, view: "settings" }, false, null],
    ["c composes", "c", {}, {}, false, "compose"],
    ["C does nothing", "C", {}, {}, false, null],
    ["Ctrl+c does nothing", "c", { ctrlKey: true }, {}, false, null],
    ["c while composing does nothing", "c", {}, { composer: { mode: "new", prefill: {} } }, false, null],
    ["r replies to a loaded message", "r", {}, { currentMessage: loaded }, false, "reply"],
    ["r ignores the error marker", "r", {}, { currentMessage: { error: true } }, false, null],
    ["f forwards a loaded message", "f", {}, { currentMessage: loaded }, false, "forward"],
    [
      "f while composing does nothing",
      "f",
      {},
      { currentMessage: loaded, composer: { mode: "reply", prefill: {} } },
      false,
      null,
    ],
    ["Delete asks to delete the selected row", "Delete", { metaKey: true }, { selectedUid: 1 }, false, "delete"],
    ["# asks the same", "#", {}, { selectedUid: 1 }, false, "delete"],
    ["Delete needs a selected row", "Delete", {}, {}, false, null],
    ["e toggles the read state", "e", {}, { selectedUid: 1 }, false, "toggle-read"],
    ["Meta+e does nothing", "e", { metaKey: true }, { selectedUid: 1 }, false, null],
  ] as const)("%s", (_name, key, mods, patch, escapeOwned, command) => {
    expect(keyCommand(press(key, mods), state(patch as Partial<MailboxState>), escapeOwned)).toBe(command);
  });

  it.each([
    ["<input>", true],
    ["<textarea></textarea>", true],
    ['<div contenteditable="true"><b></b></div>', true],
    ['<div contenteditable="false"></div>', false],
    ["<button></button>", false],
  ])("a key press in %s is the field's: %s", (html, typing) => {
    document.body.innerHTML = html;
    const target = document.body.querySelector("b") ?? document.body.firstElementChild;
    expect(isTypingTarget(target)).toBe(typing);
  });
});

it("starts from the address: the composer on /compose", () => {
  const box = testMailbox({ path: "/compose" });
  expect(initialState(parseLocation("/compose"), null, new Map(), box.ctx.deps).composer).toEqual({
    mode: "new",
    prefill: {},
  });
});
