import { act, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { ComposeMode } from "../../mailbox";
import { keepOpenWork } from "../../page/open-work";
import { sessionEndingEvent } from "../../page/page-events";
import { keptMessagesStorageKey } from "../../service";
import { runEditorCommand } from "../editor/editor-commands";
import { scriptedApi } from "../model/composer-api.fake";
import { draftFileMarks } from "../model/drafts-without-files";
import { keptMessages } from "../model/kept-messages";
import { lateSends } from "../model/late-sends";
import { ComposeRestoreOffer } from "./ComposeRestoreOffer";
import { Composer } from "./Composer";
import { suggestDelayMs } from "./use-recipient-suggestions";

vi.mock("../editor/editor-commands", async (original) => ({
  ...(await original<typeof import("../editor/editor-commands")>()),
  runEditorCommand: vi.fn(),
}));

const source = {
  uid: 3,
  folder: "INBOX",
  messageId: "<m@x.az>",
  subject: "Plans",
  date: "2026-03-04T09:05:00Z",
  from: { name: "Ann", address: "ann@x.az" },
  to: [{ address: "bob@me.az" }],
  cc: [{ address: "cid@z.az" }],
  plainBody: "See you",
};

let activeAccount = "a";

function renderComposer(
  mode: ComposeMode,
  prefill: object = {},
  signatures: { internal?: string; external?: string } = {},
) {
  const scripted = scriptedApi({
    activeAccountId: () => activeAccount,
    peekSignatures: () => [
      { id: 1, name: "Team", body: signatures.internal ?? "Team" },
      { id: 2, name: "Formal", body: signatures.external ?? "Formal" },
    ],
    peekComposeSignature: ({ external }: { external?: boolean }) =>
      (external ? signatures.external : signatures.internal) ?? null,
  } as never);
  const onDone = vi.fn();
  const onDiscard = vi.fn();
  const onLateSend = vi.fn();
  const view = render(
    <Composer
      mode={mode}
      prefill={prefill}
      folder="INBOX"
      user={{ email: "me@me.az" }}
      onDone={onDone}
      onDiscard={onDiscard}
      onLateSend={onLateSend}
      api={scripted.api}
    />,
  );
  const editor = document.querySelector(".compose-editor") as HTMLDivElement;
  const input = (placeholder: string) => screen.getByPlaceholderText(placeholder) as HTMLInputElement;
  return { scripted, onDone, onDiscard, onLateSend, editor, input, view };
}

const flush = () => act(() => vi.advanceTimersByTimeAsync(0));

beforeEach(() => {
  vi.useFakeTimers();
  localStorage.clear();
  keptMessages.set({ kept: {}, stillOpen: [] });
  lateSends.set({ outcome: null });
  activeAccount = "a";
  vi.mocked(runEditorCommand).mockClear();
});

const offer = (email = "me@me.az", onRestore = vi.fn()) =>
  render(<ComposeRestoreOffer user={{ email }} onRestore={onRestore} />);
afterEach(() => {
  vi.useRealTimers();
});

describe("Composer", () => {
  it("opens a reply to all with the sender, the recipients and the Cc shown, and the quote below", () => {
    const { input, editor } = renderComposer("reply_all", source);
    expect(document.querySelector(".compose-header__title")?.textContent).toBe("Reply All");
    expect(input("Recipients").value).toBe("ann@x.az, bob@me.az, cid@z.az");
    expect(input("Carbon copy").value).toBe("cid@z.az");
    expect(screen.queryByPlaceholderText("Blind carbon copy")).toBeNull();
    expect([...document.querySelectorAll(".compose-cc-btn")].map((button) => button.textContent)).toEqual(["Bcc"]);
    expect(input("Subject").value).toBe("Re: Plans");
    expect(editor.querySelector("blockquote.email-quote")?.textContent).toBe("See you");
  });

  it.each([
    ["new", "Subject", {}],
    ["draft", "Subject", { id: 4, subject: "Plans" }],
    ["reply", "editor", source],
    ["reply_all", "editor", source],
    ["forward", "Recipients", source],
  ] as const)("a %s starts with the focus in %s", (mode, field, prefill) => {
    const { input, editor } = renderComposer(mode, prefill);
    if (field !== "editor") {
      expect(document.activeElement).toBe(input(field));
      return;
    }
    // Above the quote: the caret stands before everything the editor holds.
    expect(document.activeElement).toBe(editor);
    const range = document.getSelection()!.getRangeAt(0);
    expect([range.collapsed, range.startContainer, range.startOffset]).toEqual([true, editor, 0]);
  });

  it.each([
    ["Cc", "Carbon copy"],
    ["Bcc", "Blind carbon copy"],
  ])("gives the %s field the focus when its button shows it", (button, placeholder) => {
    renderComposer("new");
    fireEvent.click(screen.getByText(button));
    expect(document.activeElement).toBe(screen.getByPlaceholderText(placeholder));
  });

  it("inserts pasted HTML sanitized, its plain text where nothing is left to see, and leaves a paste of plain text to the editor", () => {
    const { editor } = renderComposer("new");
    const paste = (data: Record<string, string>) => {
      const event = new Event("paste", { bubbles: true, cancelable: true });
      Object.assign(event, { clipboardData: { getData: (type: string) => data[type] ?? "" } });
      editor.dispatchEvent(event);
      return event;
    };
    const rich = paste({
      "text/html": '<p>hi</p><iframe src="https://x.example"></iframe><div style="position:fixed">over</div>',
    });
    expect(rich.defaultPrevented).toBe(true);
    expect(vi.mocked(runEditorCommand).mock.calls).toEqual([["insertHTML", "<p>hi</p><div>over</div>"]]);
    expect(paste({ "text/plain": "just text" }).defaultPrevented).toBe(false);
    expect(vi.mocked(runEditorCommand)).toHaveBeenCalledTimes(1);
    // Copied from a page's controls: the sanitizer keeps none of it, the clipboard's text stands in.
    for (const html of [
      '<button type="button">Archive all</button>',
      '<form><input value="x"></form>',
      "<svg><text>Chart label</text></svg>",
    ]) {
      vi.mocked(runEditorCommand).mockClear();
      expect(paste({ "text/html": html, "text/plain": "copied words" }).defaultPrevented).toBe(true);
      expect(vi.mocked(runEditorCommand).mock.calls).toEqual([["insertText", "copied words"]]);
    }
  });

  it.each([
    ["forward", [{ partId: "2", filename: "a.pdf", size: 3 }], true],
    ["forward", [], false],
    ["reply", [{ partId: "2", filename: "a.pdf", size: 3 }], false],
  ] as const)("a %s of a source with %j attachments says they stay behind: %s", (mode, attachments, said) => {
    renderComposer(mode, { ...source, attachments });
    expect(screen.queryByText("The original message's attachments are not included in this forward.") !== null).toBe(
      said,
    );
  });

  it.each([
    ["a draft saved with files", true, 4],
    ["another draft", false, 5],
  ])("opening %s tells whether its attachments were left out: %s", (_case, said, id) => {
    draftFileMarks("a").mark(4);
    renderComposer("draft", { id, subject: "Plans" });
    expect(screen.queryByText("Attachments are not kept in drafts.") !== null).toBe(said);
  });

  it.each([
    ["reply", '<table bgcolor="#ffffff"><tr><td style="color:#fff;background:#4a4ae0">Digest</td></tr></table>', true],
    ["forward", '<div style="background-color:#f4f4f4"><p>Issue 11</p></div>', true],
    ["reply", "<p>See <b>you</b></p>", false],
    ["new", '<table bgcolor="#ffffff"><tr><td>Digest</td></tr></table>', false],
  ] as const)("a %s of %s shows the quote on its own page: %s", (mode, htmlBody, own) => {
    const { editor } = renderComposer(mode, { ...source, htmlBody });
    expect(editor.classList.contains("compose-editor--designed-quote")).toBe(own);
  });

  it("shows the Cc and Bcc fields for good when their buttons are pressed", () => {
    renderComposer("new");
    fireEvent.click(screen.getByText("Cc"));
    fireEvent.click(screen.getByText("Bcc"));
    expect(screen.getByPlaceholderText("Carbon copy")).toBeTruthy();
    expect(screen.getByPlaceholderText("Blind carbon copy")).toBeTruthy();
    expect(document.querySelector(".compose-cc-btn")).toBeNull();
  });

  it("loads a draft's plain body as text and an HTML body without anything active", () => {
    const plain = renderComposer("draft", { id: 4, to: [], toRecipients: "a@x.az", plainBody: "1 < 2" });
    expect(plain.editor.textContent).toBe("1 < 2");
    expect(plain.input("Recipients").value).toBe("a@x.az");
    expect(document.querySelector(".compose-header__title")?.textContent).toBe("Edit Draft");
  });

  it("keeps a draft's HTML body free of what would act in the page", () => {
    const { editor } = renderComposer("draft", {
      id: 4,
      htmlBody:
        '<p>kept</p><meta http-equiv="refresh" content="0;url=https://e.example"><a href="javascript:alert(1)">x</a><img src="a.png" onerror="alert(1)">',
    });
    expect(editor.querySelector("p")?.textContent).toBe("kept");
    expect(editor.innerHTML).not.toMatch(/<meta|javascript:|onerror/);
  });

  it("heads the signature list by the recipients and swaps the default in an untouched body", () => {
    const { input, editor } = renderComposer("new", {}, { internal: "Inside", external: "Outside" });
    expect(editor.textContent).toContain("Inside");
    fireEvent.click(screen.getByRole("button", { name: "Signature" }));
    expect(document.querySelector(".popover__heading")?.textContent).toBe("Internal recipients");
    fireEvent.change(input("Recipients"), { target: { value: "x@other.az" } });
    expect(document.querySelector(".popover__heading")?.textContent).toBe("External recipients");
    expect(editor.textContent).toContain("Outside");
  });

  it("sends with the busy state, then reports the deleted draft", async () => {
    const { scripted, onDone } = renderComposer("draft", { id: 4, toRecipients: "a@x.az" });
    fireEvent.click(screen.getByText("Send"));
    const send = document.querySelector(".compose-send") as HTMLButtonElement;
    expect(send.disabled).toBe(true);
    expect(send.textContent).toBe("Sending…");
    await flush();
    scripted.open("sendMessage")[0]!.resolve({ ok: true });
    await flush();
    scripted.open("deleteDraft")[0]!.resolve(null);
    await flush();
    expect(onDone).toHaveBeenCalledWith({ removedDraftId: 4 });
  });

  it("a send answered after its composer closed refreshes the lists and tells of it above the pane, closing nothing", async () => {
    const { scripted, onDone, onLateSend, view } = renderComposer("draft", { id: 4, toRecipients: "a@x.az" });
    fireEvent.click(screen.getByText("Send"));
    await flush();
    view.unmount();
    scripted.open("sendMessage")[0]!.resolve({ ok: true });
    await flush();
    scripted.open("deleteDraft")[0]!.resolve(null);
    await flush();
    expect(onDone).not.toHaveBeenCalled();
    expect(onLateSend).toHaveBeenCalledWith({ removedDraftId: 4 });
    offer();
    expect(screen.getByRole("status").textContent).toContain("Your earlier message was sent.");
    fireEvent.click(screen.getByText("Dismiss"));
    expect(screen.queryByRole("status")).toBeNull();
  });

  it("keeps the message open with the service's text when sending fails", async () => {
    const { scripted, input, onDone } = renderComposer("reply", source);
    fireEvent.click(screen.getByText("Send"));
    await flush();
    scripted.open("sendMessage")[0]!.reject(new Error("Mailbox is over quota"));
    await flush();
    expect(screen.getByRole("alert").textContent).toBe("Mailbox is over quota");
    expect(input("Recipients").value).toBe("ann@x.az");
    expect(onDone).not.toHaveBeenCalled();
    fireEvent.change(input("Recipients"), { target: { value: "ann@x.az, b" } });
    expect(screen.queryByRole("alert")).toBeNull();
  });

  it.each([
    ["Ctrl+Enter sends", { key: "Enter", ctrlKey: true }, null, true],
    ["Cmd+Enter sends", { key: "Enter", metaKey: true }, null, true],
    ["Ctrl+B is bold", { key: "b", ctrlKey: true }, "bold", false],
    ["Ctrl+I is italic", { key: "i", ctrlKey: true }, "italic", false],
    ["Ctrl+U is underline", { key: "u", ctrlKey: true }, "underline", false],
  ])("%s", async (_case, key, commandName, sends) => {
    const { scripted, editor } = renderComposer("new", { to: ["a@x.az"] });
    expect(fireEvent.keyDown(editor, key)).toBe(false);
    await flush();
    expect(scripted.open("sendMessage")).toHaveLength(sends ? 1 : 0);
    if (commandName) expect(runEditorCommand).toHaveBeenCalledWith(commandName);
  });

  it.each([
    ["Ctrl+Shift+B", { key: "B", ctrlKey: true, shiftKey: true }],
    ["a plain Enter", { key: "Enter" }],
  ])("leaves %s to the editor", (_case, key) => {
    const { editor } = renderComposer("new");
    expect(fireEvent.keyDown(editor, key)).toBe(true);
    expect(runEditorCommand).not.toHaveBeenCalled();
  });

  it("sends nothing for Ctrl+Enter while a send runs", async () => {
    const { scripted, editor } = renderComposer("new", { to: ["a@x.az"] });
    fireEvent.keyDown(editor, { key: "Enter", ctrlKey: true });
    await flush();
    fireEvent.keyDown(editor, { key: "Enter", ctrlKey: true });
    await flush();
    expect(scripted.calls.filter((call) => call.method === "sendMessage")).toHaveLength(1);
  });

  it("lists a file chosen twice twice, with its size, and removes one", () => {
    renderComposer("new");
    const chooser = document.querySelector('.compose-attach input[type="file"]') as HTMLInputElement;
    const file = new File(["12345"], "plan.pdf", { type: "application/pdf" });
    fireEvent.change(chooser, { target: { files: [file] } });
    fireEvent.change(chooser, { target: { files: [file] } });
    const names = () => [...document.querySelectorAll(".compose-file__name")].map((node) => node.textContent);
    expect(names()).toEqual(["plan.pdf", "plan.pdf"]);
    expect(document.querySelector(".compose-file__size")?.textContent).toBe("5 B");
    fireEvent.click(screen.getAllByTitle("Remove")[0]!);
    expect(names()).toEqual(["plan.pdf"]);
  });

  it.each([
    ["Recipients", null],
    ["Carbon copy", "Cc"],
    ["Blind carbon copy", "Bcc"],
  ])("asks the service client it was handed for suggestions on the %s line", async (placeholder, reveal) => {
    const { scripted, input } = renderComposer("new");
    if (reveal) fireEvent.click(screen.getByText(reveal));
    fireEvent.change(input(placeholder), { target: { value: "bo" } });
    await act(() => vi.advanceTimersByTimeAsync(suggestDelayMs));
    const asked = scripted.open("getRecipientSuggestions");
    expect(asked.map((call) => call.args)).toEqual([["bo"]]);
    asked[0]!.resolve([{ email: "bob@x.az", name: "Bob" }]);
    await flush();
    fireEvent.click(screen.getByRole("option", { name: /bob@x.az/ }));
    expect(input(placeholder).value).toBe("Bob <bob@x.az>, ");
  });

  it("cancels at once", () => {
    const { onDiscard } = renderComposer("new");
    fireEvent.click(screen.getByText("Cancel"));
    expect(onDiscard).toHaveBeenCalled();
  });
});

describe("a composer that goes without Send or Cancel", () => {
  const typeSomething = ({ input, editor }: ReturnType<typeof renderComposer>) => {
    fireEvent.change(input("Subject"), { target: { value: "Re: Plans (v2)" } });
    editor.innerHTML = "<p>Half a thought</p>";
    fireEvent.input(editor);
  };

  it("is saved as a draft of the mailbox that wrote it and offered back to that mailbox only", async () => {
    const composer = renderComposer("reply", source);
    typeSomething(composer);
    // The user opens a row, or switches to another mailbox: the mail view closes the composer.
    activeAccount = "b";
    composer.view.unmount();
    await flush();
    const save = composer.scripted.open("saveDraft")[0]!;
    expect(save.args).toEqual([
      expect.objectContaining({ subject: "Re: Plans (v2)", htmlBody: "<p>Half a thought</p>", syncImap: true }),
      "a",
    ]);
    save.resolve({ id: 31 });
    await flush();
    expect(JSON.parse(localStorage.getItem(keptMessagesStorageKey)!).a).toMatchObject({
      draftId: 31,
      reason: "leaving",
    });

    expect(offer("someone@else.az").container.textContent).toBe("");
    const onRestore = vi.fn();
    offer("me@me.az", onRestore);
    expect(screen.getByRole("status").textContent).toContain("The message you were writing was kept.");
    fireEvent.click(screen.getByText("Restore"));
    expect(onRestore).toHaveBeenCalledWith({
      id: 31,
      toRecipients: "ann@x.az",
      ccRecipients: "",
      bccRecipients: "",
      subject: "Re: Plans (v2)",
      htmlBody: "<p>Half a thought</p>",
    });
    expect(localStorage.getItem(keptMessagesStorageKey)).toBeNull();
  });

  it.each([
    ["nothing was written", (_composer: ReturnType<typeof renderComposer>) => undefined],
    [
      "Cancel was pressed",
      (_composer: ReturnType<typeof renderComposer>) => fireEvent.click(screen.getByText("Cancel")),
    ],
  ])("keeps nothing when %s", async (_case, before) => {
    const composer = renderComposer("reply", source);
    if (_case !== "nothing was written") typeSomething(composer);
    before(composer);
    composer.view.unmount();
    await flush();
    expect(composer.scripted.open("saveDraft")).toHaveLength(0);
    expect(localStorage.getItem(keptMessagesStorageKey)).toBeNull();
  });

  it("holds a reload until the draft is saved, and keeps it locally before that", async () => {
    const composer = renderComposer("new");
    typeSomething(composer);
    let handedOver = false;
    void keepOpenWork("leaving").then(() => (handedOver = true));
    expect(JSON.parse(localStorage.getItem(keptMessagesStorageKey)!).a.fields.subject).toBe("Re: Plans (v2)");
    await flush();
    expect(handedOver).toBe(false);
    composer.scripted.open("saveDraft")[0]!.resolve({ id: 8 });
    await flush();
    expect(handedOver).toBe(true);
  });

  it("is offered only once its composer is gone, above any other composer then open", async () => {
    const composer = renderComposer("reply", source);
    typeSomething(composer);
    act(() => {
      void keepOpenWork("leaving");
    });
    // The hand-over did not happen (a switch refused): the message is still on screen.
    const shown = offer();
    expect(shown.container.textContent).toBe("");
    composer.view.unmount();
    await flush();
    expect(shown.container.textContent).toContain("The message you were writing was kept.");
  });

  it("is only put aside when its session ended, stays so when its composer then goes, and saves nothing", async () => {
    const composer = renderComposer("reply", source);
    typeSomething(composer);
    act(() => {
      void keepOpenWork("session-ended");
    });
    composer.view.unmount();
    await flush();
    expect(composer.scripted.open("saveDraft")).toHaveLength(0);
    offer();
    expect(screen.getByRole("status").textContent).toContain(
      "The message you were writing when your session ended was kept.",
    );
  });

  it("takes an older dispatcher's bare event as a session that ended", () => {
    const composer = renderComposer("reply", source);
    typeSomething(composer);
    act(() => {
      window.dispatchEvent(new Event(sessionEndingEvent));
    });
    expect(JSON.parse(localStorage.getItem(keptMessagesStorageKey)!).a.reason).toBe("session-ended");
  });
});

describe("a send answered after the account was switched", () => {
  it("goes as the mailbox that wrote it and leaves the lists shown alone, its notice staying with that mailbox", async () => {
    const { scripted, onLateSend, view } = renderComposer("draft", { id: 4, toRecipients: "a@x.az" });
    fireEvent.click(screen.getByText("Send"));
    await flush();
    expect(scripted.open("sendMessage")[0]!.args[1]).toBe("a");
    activeAccount = "b";
    view.unmount();
    scripted.open("sendMessage")[0]!.resolve({ ok: true });
    await flush();
    expect(scripted.open("deleteDraft")[0]!.args).toEqual([4, "a"]);
    scripted.open("deleteDraft")[0]!.resolve(null);
    await flush();
    expect(onLateSend).not.toHaveBeenCalled();
    expect(offer("b@other.az").container.textContent).toBe("");
    offer("me@me.az");
    expect(screen.getByRole("status").textContent).toContain("Your earlier message was sent.");
  });
});
