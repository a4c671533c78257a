import { fireEvent, render, screen } from "@testing-library/react";
import { useState } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { deferred, fakeApi, settle } from "../settings-api.fake";
import { LabelColorPicker } from "./LabelColorPicker";
import { atLabelLimit, canAddLabel, clampedLeft, isHexColor, withHash } from "./label-rules";
import { createLabelsOps } from "./labels-ops";

afterEach(() => vi.restoreAllMocks());

const labels = (count: number) =>
  Array.from({ length: count }, (_, i) => ({ id: i + 1, name: `L${i + 1}`, color: "#112233" }));

describe("the label rules", () => {
  it.each([
    [9, "Work", true],
    [10, "Work", false],
    [11, "Work", false],
    [0, "   ", false],
    [0, "", false],
  ])("with %i labels the name %j may be added: %s", (count, name, allowed) => {
    expect(canAddLabel(name, labels(count))).toBe(allowed);
    expect(atLabelLimit(labels(count))).toBe(count >= 10);
  });

  it.each([
    ["#0485f7", true],
    ["#0485F7", true],
    ["#0485F", false],
    ["0485F7", false],
    ["#0485F7A", false],
    ["#GGGGGG", false],
  ])("%j is a colour: %s", (text, valid) => {
    expect(isHexColor(text)).toBe(valid);
  });

  it.each([
    ["0485F7", "#0485F7"],
    ["#0485F7", "#0485F7"],
    ["", "#"],
  ])("typing %j reads %j", (text, shown) => {
    expect(withHash(text)).toBe(shown);
  });
});

describe("the colour popover's place", () => {
  it.each([
    ["room to the right", 100, 100],
    ["past the right edge", 900, 1024 - 224 - 8],
    ["past the left edge", -20, 8],
  ])("with %s", (_case, left, placed) => {
    expect(clampedLeft(left, 224, 1024)).toBe(placed);
  });
});

describe("adding a label", () => {
  it("keeps the colour for the next one and empties the name", async () => {
    const api = fakeApi({
      getLabels: async () => [],
      createLabel: async ({ name, color }: never) => ({ id: 5, name, color }),
    });
    const ops = createLabelsOps(api);
    ops.load();
    await settle();
    ops.setName(" Work ");
    ops.setColor("#EF4444");
    await ops.add();
    expect(api.createLabel).toHaveBeenCalledWith({ name: " Work ", color: "#EF4444" });
    expect(ops.store.get()).toMatchObject({ name: "", color: "#EF4444", list: [{ id: 5 }] });
  });

  it("a refusal shows the service's own text and keeps the name", async () => {
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    const api = fakeApi({
      getLabels: async () => [],
      createLabel: async () => {
        throw new Error("Request failed: A label with this name already exists.");
      },
    });
    const ops = createLabelsOps(api);
    ops.load();
    await settle();
    ops.setName("Work");
    await ops.add();
    expect(ops.store.get()).toMatchObject({
      name: "Work",
      adding: false,
      error: "Request failed: A label with this name already exists.",
    });
  });

  it("a second press while the first add is on its way creates nothing more", async () => {
    const answer = deferred<unknown>();
    const api = fakeApi({ getLabels: async () => [], createLabel: () => answer.promise });
    const ops = createLabelsOps(api);
    ops.load();
    await settle();
    ops.setName("Work");
    const first = ops.add();
    await ops.add();
    answer.resolve({ id: 5, name: "Work", color: "#0485F7" });
    await first;
    expect(api.createLabel).toHaveBeenCalledTimes(1);
    expect(ops.store.get().list).toEqual([{ id: 5, name: "Work", color: "#0485F7" }]);
  });

  it("a page whose list did not load says so and adds nothing", async () => {
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    const api = fakeApi({
      getLabels: async () => {
        throw new Error("HTTP 500");
      },
      createLabel: async () => ({ id: 5 }),
    });
    const ops = createLabelsOps(api);
    ops.load();
    await settle();
    ops.setName("Work");
    await ops.add();
    expect(api.createLabel).not.toHaveBeenCalled();
    expect(ops.store.get().load).toBe("failed");
  });
});

function Picker({ initial, onChange }: { initial: string; onChange: (color: string) => void }) {
  const [value, setValue] = useState(initial);
  return (
    <LabelColorPicker
      value={value}
      onChange={(color) => {
        onChange(color);
        setValue(color);
      }}
    />
  );
}

describe("the colour picker", () => {
  const open = (initial = "#0485F7") => {
    const onChange = vi.fn();
    render(<Picker initial={initial} onChange={onChange} />);
    fireEvent.click(screen.getByRole("button", { name: "Pick a colour" }));
    return { onChange, field: screen.getByPlaceholderText("#RRGGBB") as HTMLInputElement };
  };

  it("adds the missing # and takes six digits at once, staying open", () => {
    const { onChange, field } = open();
    fireEvent.change(field, { target: { value: "EF4444" } });
    expect(field.value).toBe("#EF4444");
    expect(onChange).toHaveBeenCalledWith("#EF4444");
    expect(document.querySelector(".popover--color")).not.toBeNull();
  });

  it("five digits change only the field; the preview keeps the colour", () => {
    const { onChange, field } = open();
    fireEvent.change(field, { target: { value: "#EF444" } });
    expect(field.value).toBe("#EF444");
    expect(onChange).not.toHaveBeenCalled();
    expect((document.querySelector(".color-hex__preview") as HTMLElement).style.background).toBe("rgb(4, 133, 247)");
  });

  it("marks a palette colour active whatever its case, and closes on a pick", () => {
    const { onChange } = open("#ef4444");
    const active = document.querySelectorAll(".color-swatch-option.is-active");
    expect([...active].map((b) => b.getAttribute("title"))).toEqual(["#EF4444"]);
    fireEvent.click(screen.getByRole("button", { name: "#22C55E" }));
    expect(onChange).toHaveBeenCalledWith("#22C55E");
    expect(document.querySelector(".popover--color")).toBeNull();
  });
});
