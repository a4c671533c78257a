import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { scriptedApi } from "./composer-api.fake";
import { createComposerSessions } from "./composer-sessions";
import { keptMessages } from "./kept-messages";

function openSessions(mode: "new" | "reply" = "new") {
  const editor = document.createElement("div");
  const scripted = scriptedApi({ peekComposeSignature: () => "Regards" } as never);
  const props = {
    mode,
    prefill: {},
    folder: "INBOX",
    user: { email: "me@me.az" },
    onDone: vi.fn(),
    onDiscard: vi.fn(),
  };
  const sessions = createComposerSessions(props, {
    api: scripted.api,
    log: console,
    editor: () => editor,
    email: () => "me@me.az",
  });
  return { sessions, editor, scripted };
}

beforeEach(() => {
  vi.useFakeTimers();
  localStorage.clear();
  keptMessages.set({ kept: {}, stillOpen: [] });
});
afterEach(() => vi.useRealTimers());

describe("one composer's sessions", () => {
  it("forget what they kept for a hand-over that did not happen once the user cancels", () => {
    const { sessions } = openSessions();
    sessions.open();
    sessions.compose.setField("subject", "Plans");
    sessions.compose.noteEdit();
    void sessions.compose.keep("leaving");
    expect(Object.keys(keptMessages.get().kept)).toEqual(["a"]);
    sessions.discard();
    expect(keptMessages.get().kept).toEqual({});
  });

  it("fill the editor once: filling it again leaves what the user wrote since", () => {
    const { sessions, editor } = openSessions();
    sessions.fillEditor();
    expect(editor.textContent).toContain("Regards");
    editor.innerHTML = "<p>Half a thought</p>";
    sessions.fillEditor();
    expect(editor.innerHTML).toBe("<p>Half a thought</p>");
  });
});
