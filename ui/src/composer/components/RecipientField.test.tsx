import { act, fireEvent, render, screen } from "@testing-library/react";
import { useState } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { RecipientSuggestion } from "../model/recipient-text";
import { closeAfterBlurMs, RecipientField } from "./RecipientField";
import { suggestDelayMs } from "./use-recipient-suggestions";

interface Asked {
  text: string;
  answer(list: RecipientSuggestion[]): void;
  fail(): void;
}

function renderField(initial = "") {
  const asked: Asked[] = [];
  const suggest = vi.fn(
    (text: string) =>
      new Promise<RecipientSuggestion[]>((resolve, reject) =>
        asked.push({ text, answer: resolve, fail: () => reject(new Error("down")) }),
      ),
  );
  const changes: string[] = [];
  function Host() {
    const [value, setValue] = useState(initial);
    return (
      <RecipientField
        label="To"
        placeholder="Recipients"
        value={value}
        suggest={suggest}
        onChange={(text) => {
          changes.push(text);
          setValue(text);
        }}
      />
    );
  }
  render(<Host />);
  const input = screen.getByPlaceholderText("Recipients") as HTMLInputElement;
  const type = (text: string) => fireEvent.change(input, { target: { value: text } });
  const settle = () => act(() => Promise.resolve());
  return { input, type, asked, suggest, changes, settle };
}

const names = () => [...document.querySelectorAll(".recipient-option__name")].map((node) => node.textContent);

beforeEach(() => {
  vi.useFakeTimers();
});
afterEach(() => {
  vi.useRealTimers();
});

describe("RecipientField", () => {
  it("asks nothing for one character, and asks with both after a pause once the second is typed", () => {
    const { type, suggest } = renderField();
    type("b");
    act(() => vi.advanceTimersByTime(suggestDelayMs * 2));
    expect(suggest).not.toHaveBeenCalled();
    type("bo");
    act(() => vi.advanceTimersByTime(suggestDelayMs - 1));
    expect(suggest).not.toHaveBeenCalled();
    act(() => vi.advanceTimersByTime(1));
    expect(suggest.mock.calls).toEqual([["bo"]]);
    expect(screen.getByText("Searching…")).toBeTruthy();
  });

  it("asks once typing pauses and shows only the answer to the latest request", async () => {
    const { type, asked, settle } = renderField("ann@x.az, ");
    type("ann@x.az, bo");
    act(() => vi.advanceTimersByTime(suggestDelayMs));
    type("ann@x.az, bob");
    act(() => vi.advanceTimersByTime(50));
    type("ann@x.az, bobb");
    act(() => vi.advanceTimersByTime(suggestDelayMs));
    expect(asked.map((entry) => entry.text)).toEqual(["bo", "bobb"]);
    asked[1]!.answer([{ name: "Bobby", email: "bobb@y.az", source: "contact" }]);
    await settle();
    asked[0]!.answer([{ name: "Old", email: "bo@y.az", source: "history" }]);
    await settle();
    expect(names()).toEqual(["Bobby"]);
  });

  it("keeps the last suggestions on screen while a newer search runs", async () => {
    const { type, asked, settle } = renderField();
    type("bo");
    act(() => vi.advanceTimersByTime(suggestDelayMs));
    asked[0]!.answer([{ name: "Bob", email: "bob@y.az", source: "contact" }]);
    await settle();
    type("bob");
    act(() => vi.advanceTimersByTime(suggestDelayMs));
    expect(names()).toEqual(["Bob"]);
  });

  it.each([
    [
      "with a name",
      { name: "Bob B", email: "bob@y.az", source: "contact" },
      ["Bob B", "bob@y.az"],
      "ann@x.az, Bob B <bob@y.az>, ",
    ],
    ["without a name", { name: "", email: "bob@y.az", source: "history" }, ["bob@y.az"], "ann@x.az, bob@y.az, "],
  ])("shows and inserts a suggestion %s, then closes", async (_case, suggestion, shown, inserted) => {
    const { type, asked, settle, changes } = renderField();
    type("ann@x.az, bo");
    act(() => vi.advanceTimersByTime(suggestDelayMs));
    asked[0]!.answer([suggestion]);
    await settle();
    const option = document.querySelector(".recipient-option") as HTMLButtonElement;
    expect([...option.querySelectorAll(".recipient-option__main > span")].map((node) => node.textContent)).toEqual(
      shown,
    );
    expect(option.querySelector(".recipient-option__source")?.textContent).toBe(suggestion.source);
    const press = fireEvent.mouseDown(option);
    expect(press).toBe(false);
    fireEvent.click(option);
    expect(changes.at(-1)).toBe(inserted);
    expect(document.querySelector(".popover--suggest")).toBeNull();
  });

  it("shows no list when the request fails", async () => {
    const { type, asked, settle } = renderField();
    type("bo");
    act(() => vi.advanceTimersByTime(suggestDelayMs));
    asked[0]!.fail();
    await settle();
    await settle();
    expect(document.querySelector(".popover--suggest")).toBeNull();
  });

  describe("from the keyboard", () => {
    const people = [
      { name: "Bob", email: "bob@y.az", source: "contact" },
      { name: "Bea", email: "bea@y.az", source: "contact" },
      { name: "", email: "bo@y.az", source: "recent" },
    ];
    async function openList() {
      const field = renderField("ann@x.az, ");
      field.type("ann@x.az, b");
      field.type("ann@x.az, bo");
      act(() => vi.advanceTimersByTime(suggestDelayMs));
      field.asked[0]!.answer(people);
      await field.settle();
      return field;
    }
    const marked = () =>
      [...document.querySelectorAll(".recipient-option.is-active .recipient-option__name")].map(
        (node) => node.textContent,
      );

    it.each([
      ["Down marks the first", ["ArrowDown"], "Bob", "ann@x.az, Bob <bob@y.az>, "],
      ["Down twice marks the second", ["ArrowDown", "ArrowDown"], "Bea", "ann@x.az, Bea <bea@y.az>, "],
      ["Up marks the last", ["ArrowUp"], "bo@y.az", "ann@x.az, bo@y.az, "],
      [
        "Down past the last goes round to the first",
        ["ArrowDown", "ArrowDown", "ArrowDown", "ArrowDown"],
        "Bob",
        "ann@x.az, Bob <bob@y.az>, ",
      ],
      ["Up past the first goes round to the last", ["ArrowDown", "ArrowUp"], "bo@y.az", "ann@x.az, bo@y.az, "],
    ])("%s, and Enter picks it", async (_case, keys, shown, inserted) => {
      const { input, changes } = await openList();
      for (const key of keys) expect(fireEvent.keyDown(input, { key })).toBe(false);
      expect(marked()).toEqual([shown]);
      expect(input.getAttribute("aria-activedescendant")).toBe(
        document.querySelector(".recipient-option.is-active")!.id,
      );
      expect(fireEvent.keyDown(input, { key: "Enter" })).toBe(false);
      expect(changes.at(-1)).toBe(inserted);
      expect(document.querySelector(".popover--suggest")).toBeNull();
    });

    it("leaves Enter alone while nothing is marked, and marks nothing in a new answer", async () => {
      const { input, type, asked, settle, changes } = await openList();
      expect(fireEvent.keyDown(input, { key: "Enter" })).toBe(true);
      expect(changes.at(-1)).toBe("ann@x.az, bo");
      fireEvent.keyDown(input, { key: "ArrowDown" });
      type("ann@x.az, bob");
      act(() => vi.advanceTimersByTime(suggestDelayMs));
      asked[1]!.answer(people.slice(0, 1));
      await settle();
      expect(marked()).toEqual([]);
      expect(fireEvent.keyDown(input, { key: "Enter" })).toBe(true);
    });

    it("closes the list on Escape, which goes no further, and picks nothing", async () => {
      const { input, changes } = await openList();
      fireEvent.keyDown(input, { key: "ArrowDown" });
      const outside = vi.fn();
      window.addEventListener("keydown", outside);
      expect(fireEvent.keyDown(input, { key: "Escape" })).toBe(false);
      window.removeEventListener("keydown", outside);
      expect(document.querySelector(".popover--suggest")).toBeNull();
      expect(outside).not.toHaveBeenCalled();
      expect(changes.at(-1)).toBe("ann@x.az, bo");
      // Without a list the keys are the input's own again.
      expect(fireEvent.keyDown(input, { key: "Escape" })).toBe(true);
      expect(fireEvent.keyDown(input, { key: "ArrowDown" })).toBe(true);
    });
  });

  it("closes the list a little after the field loses the focus", async () => {
    const { input, type, asked, settle } = renderField();
    type("bo");
    act(() => vi.advanceTimersByTime(suggestDelayMs));
    asked[0]!.answer([{ name: "Bob", email: "bob@y.az", source: "contact" }]);
    await settle();
    fireEvent.blur(input);
    act(() => vi.advanceTimersByTime(closeAfterBlurMs - 1));
    expect(document.querySelector(".popover--suggest")).not.toBeNull();
    act(() => vi.advanceTimersByTime(1));
    expect(document.querySelector(".popover--suggest")).toBeNull();
  });
});
