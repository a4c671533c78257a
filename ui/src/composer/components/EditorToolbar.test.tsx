import { fireEvent, render, screen } from "@testing-library/react";
import { createRef } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { runEditorCommand } from "../editor/editor-commands";
import { EditorToolbar } from "./EditorToolbar";

vi.mock("../editor/editor-commands", () => ({ runEditorCommand: vi.fn() }));
const command = vi.mocked(runEditorCommand);

function renderToolbar() {
  const editor = document.createElement("div");
  editor.tabIndex = 0;
  document.body.append(editor);
  const ref = createRef<HTMLElement>() as { current: HTMLElement | null };
  ref.current = editor;
  render(<EditorToolbar editorRef={ref} />);
  return editor;
}

beforeEach(() => command.mockReset());
afterEach(() => vi.restoreAllMocks());

describe("EditorToolbar", () => {
  it.each([
    ["Bold (Ctrl+B)", "bold"],
    ["Italic (Ctrl+I)", "italic"],
    ["Underline (Ctrl+U)", "underline"],
    ["Strikethrough", "strikeThrough"],
    ["Align left", "justifyLeft"],
    ["Align center", "justifyCenter"],
    ["Bullet list", "insertUnorderedList"],
    ["Numbered list", "insertOrderedList"],
  ])("%s runs %s, keeps the selection on press and gives the focus back", (title, name) => {
    const editor = renderToolbar();
    const button = screen.getByTitle(title);
    expect(fireEvent.mouseDown(button)).toBe(false);
    fireEvent.click(button);
    expect(command).toHaveBeenCalledWith(name, undefined);
    expect(document.activeElement).toBe(editor);
  });

  it("applies the chosen size and keeps showing it", () => {
    renderToolbar();
    const list = screen.getByTitle("Font size") as HTMLSelectElement;
    expect(list.selectedOptions[0]?.textContent).toBe("Normal");
    fireEvent.change(list, { target: { value: "7" } });
    expect(command).toHaveBeenCalledWith("fontSize", "7");
    expect(list.selectedOptions[0]?.textContent).toBe("Huge");
  });

  it.each([
    ["Insert link", "Enter link URL:", "https://example.test/a", "createLink"],
    ["Insert link", "Enter link URL:", " mailto:ann@x.az ", "createLink"],
    ["Insert image", "Enter image URL:", "http://example.test/p.png", "insertImage"],
  ])("%s asks %j and runs the command with an allowed address", (title, question, answer, name) => {
    const prompt = vi.spyOn(window, "prompt").mockReturnValue(answer);
    renderToolbar();
    fireEvent.click(screen.getByTitle(title));
    expect(prompt).toHaveBeenCalledWith(question);
    expect(command).toHaveBeenCalledWith(name, answer.trim());
  });

  it.each([
    ["a cancelled prompt", null],
    ["an empty answer", ""],
    ["a script address", "javascript:alert(1)"],
    ["a script address with a blank in its scheme", " JavaScript:alert(1)"],
    ["a data address", "data:text/html,<b>x</b>"],
    ["a bare word", "example"],
  ])("does nothing for %s", (_case, answer) => {
    vi.spyOn(window, "prompt").mockReturnValue(answer);
    renderToolbar();
    fireEvent.click(screen.getByTitle("Insert link"));
    fireEvent.click(screen.getByTitle("Insert image"));
    expect(command).not.toHaveBeenCalled();
  });
});

describe("the font colour picker", () => {
  const field = () => document.querySelector(".color-hex__input") as HTMLInputElement;
  const preview = () => (document.querySelector(".color-hex__preview") as HTMLElement).style.background;
  const open = () => fireEvent.click(screen.getByTitle("Font color"));

  it("applies six typed digits behind a '#' without closing; five digits only change the text", () => {
    renderToolbar();
    open();
    fireEvent.change(field(), { target: { value: "22c55" } });
    expect(field().value).toBe("#22c55");
    expect(command).not.toHaveBeenCalled();
    fireEvent.change(field(), { target: { value: "22c55e" } });
    expect(field().value).toBe("#22c55e");
    expect(preview()).toBe("rgb(34, 197, 94)");
    expect(command).toHaveBeenCalledWith("foreColor", "#22c55e");
    expect(document.querySelector(".popover--color")).not.toBeNull();
    const active = document.querySelector(".color-swatch-option.is-active") as HTMLElement;
    expect(active.title).toBe("#22C55E");
  });

  it("applies a typed colour to the text selected in the editor, and leaves the typing in the field", async () => {
    const editor = renderToolbar();
    editor.contentEditable = "true";
    editor.textContent = "hello world";
    const select = (node: Node, start: number, end: number) => {
      const range = document.createRange();
      range.setStart(node, start);
      range.setEnd(node, end);
      document.getSelection()!.removeAllRanges();
      document.getSelection()!.addRange(range);
    };
    select(editor.firstChild!, 0, 5);
    await new Promise((resolve) => setTimeout(resolve, 0));
    open();
    field().focus();
    // As in the web view: the selection follows the focus into the field.
    select(field().parentElement!, 0, 0);
    await new Promise((resolve) => setTimeout(resolve, 0));
    const seen: string[] = [];
    command.mockImplementation(() => void seen.push(document.getSelection()!.toString()));
    fireEvent.change(field(), { target: { value: "#22c55e" } });
    expect(seen).toEqual(["hello"]);
    expect(document.activeElement).toBe(field());
  });

  it("applies a swatch, marks it and closes", () => {
    renderToolbar();
    open();
    fireEvent.click(screen.getByTitle("#3B82F6"));
    expect(command).toHaveBeenCalledWith("foreColor", "#3B82F6");
    expect(document.querySelector(".popover--color")).toBeNull();
    expect((document.querySelector(".rt-color-bar") as HTMLElement).style.background).toBe("rgb(59, 130, 246)");
    open();
    expect(document.querySelectorAll(".color-swatch-option")).toHaveLength(18);
    expect((document.querySelector(".is-active") as HTMLElement).title).toBe("#3B82F6");
    fireEvent.click(document.querySelector(".scrim")!);
    expect(document.querySelector(".popover--color")).toBeNull();
  });
});
