import { act, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { ComposeMode } from "../../mailbox";
import { sessionEndingEvent } from "../../page/page-events";
import { runEditorCommand } from "../editor/editor-commands";
import { scriptedApi } from "../model/composer-api.fake";
import { composeStashKey } from "../model/session-stash";
import { ComposeRestoreOffer } from "./ComposeRestoreOffer";
import { Composer } from "./Composer";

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

function renderComposer(mode: ComposeMode, prefill: object = {}, signatures: { internal?: string; external?: string } = {}) {
  const scripted = scriptedApi({
    peekSignatures: () => [
      { id: 1, name: "Team", body: signatures.internal ?? "Team" },
      { id: 2, name: "Formal", body: signatures.external ?? "Formal" },
    ],
    peekComposeSignature: ({ external }: { external?: boolean }) => (external ? signatures.external : signatures.internal) ?? null,
  } as never);
  const onDone = vi.fn();
  const onDiscard = vi.fn();
  render(
    <Composer mode={mode} prefill={prefill} folder="INBOX" user={{ email: "me@me.az" }} onDone={onDone} onDiscard={onDiscard} services={scripted.api} />,
  );
  const editor = document.querySelector(".compose-editor") as HTMLDivElement;
  const input = (placeholder: string) => screen.getByPlaceholderText(placeholder) as HTMLInputElement;
  return { scripted, onDone, onDiscard, editor, input };
}

const flush = () => act(() => vi.advanceTimersByTimeAsync(0));

beforeEach(() => {
  vi.useFakeTimers();
  sessionStorage.clear();
  vi.mocked(runEditorCommand).mockClear();
});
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
    expect(document.activeElement).toBe(input("Subject"));
    expect(editor.querySelector("blockquote.email-quote")?.textContent).toBe("See you");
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
      htmlBody: '<p>kept</p><meta http-equiv="refresh" content="0;url=https://e.example"><a href="javascript:alert(1)">x</a><img src="a.png" onerror="alert(1)">',
    });
    expect(editor.querySelector("p")?.textContent).toBe("kept");
    expect(editor.innerHTML).not.toMatch(/<meta|javascript:|onerror/);
  });

  it("heads the signature list by the recipients and swaps the default in an untouched body", () => {
    const { input, editor } = renderComposer("new", {}, { internal: "Inside", external: "Outside" });
    expect(editor.textContent).toContain("Inside");
    fireEvent.click(screen.getByTitle("Signature"));
    expect(document.querySelector(".popover__heading")?.textContent).toBe("Internal recipients");
    fireEvent.change(input("Recipients"), { target: { value: "x@other.az" } });
    expect(document.querySelector(".popover__heading")?.textContent).toBe("External recipients");
    expect(editor.textContent).toContain("Outside");
  });

  it("sends with the busy state, then reports the deleted draft", async () => {
    const { scripted, onDone } = renderComposer("draft", { id: 4, toRecipients: "a@x.az" });
    fireEvent.click(screen.getByText("Send"));
    const send = screen.getByTitle("Send (Ctrl+Enter)") as HTMLButtonElement;
    expect(send.disabled).toBe(true);
    expect(send.textContent).toBe("Sending…");
    await flush();
    scripted.open("sendMessage")[0]!.resolve({ ok: true });
    await flush();
    scripted.open("deleteDraft")[0]!.resolve(null);
    await flush();
    expect(onDone).toHaveBeenCalledWith({ removedDraftId: 4 });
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

  it("cancels at once", () => {
    const { onDiscard } = renderComposer("new");
    fireEvent.click(screen.getByText("Cancel"));
    expect(onDiscard).toHaveBeenCalled();
  });
});

describe("a session ending while composing", () => {
  it("keeps the fields and the body, and offers them back to the same mailbox only", () => {
    const { input, editor } = renderComposer("reply", source);
    fireEvent.change(input("Subject"), { target: { value: "Re: Plans (v2)" } });
    editor.innerHTML = "<p>Half a thought</p>";
    act(() => {
      window.dispatchEvent(new Event(sessionEndingEvent));
    });
    expect(sessionStorage.getItem(composeStashKey)).not.toBeNull();

    const other = render(<ComposeRestoreOffer user={{ email: "someone@else.az" }} onRestore={vi.fn()} />);
    expect(other.container.textContent).toBe("");
    other.unmount();

    const onRestore = vi.fn();
    render(<ComposeRestoreOffer user={{ email: "me@me.az" }} onRestore={onRestore} />);
    fireEvent.click(screen.getByText("Restore"));
    expect(onRestore).toHaveBeenCalledWith({
      toRecipients: "ann@x.az",
      ccRecipients: "",
      bccRecipients: "",
      subject: "Re: Plans (v2)",
      htmlBody: "<p>Half a thought</p>",
    });
    expect(sessionStorage.getItem(composeStashKey)).toBeNull();
  });
});
