import { fireEvent, render, screen } from "@testing-library/react";
import { useState } from "react";
import { describe, expect, it } from "vitest";
import { useTooltip } from "./use-tooltip";

/** A button that opens a menu, as the toolbars have them; `gone` takes the button away. */
function MenuButton({ gone = false }: { gone?: boolean }) {
  const [open, setOpen] = useState(false);
  const { anchor, tooltip } = useTooltip("Move", { hidden: open });
  if (gone) return null;
  return (
    <>
      <button type="button" aria-label="Move" onClick={() => setOpen(!open)} {...anchor}>
        M
      </button>
      {tooltip}
      {open ? <div role="menu">Junk</div> : null}
    </>
  );
}

const tooltip = () => screen.queryByRole("tooltip");

describe("useTooltip", () => {
  it("names the button on hover, in a layer of its own, and goes when the pointer leaves", () => {
    render(<MenuButton />);
    const button = screen.getByRole("button", { name: "Move" });
    expect(tooltip()).toBeNull();
    fireEvent.mouseEnter(button);
    expect(tooltip()).toHaveTextContent("Move");
    expect(tooltip()!.parentElement).toBe(document.body);
    expect(button).not.toHaveAttribute("title");
    fireEvent.mouseLeave(button);
    expect(tooltip()).toBeNull();
  });

  it("shows no tooltip while the button's menu is open, nor after a press", () => {
    render(<MenuButton />);
    const button = screen.getByRole("button", { name: "Move" });
    fireEvent.mouseEnter(button);
    // A click without a press first: the menu alone must keep the tooltip away.
    fireEvent.click(button);
    expect(screen.getByRole("menu")).toBeInTheDocument();
    expect(tooltip()).toBeNull();
    fireEvent.click(button);
    expect(tooltip()).toHaveTextContent("Move");
    fireEvent.mouseDown(button);
    expect(tooltip()).toBeNull();
  });

  it("leaves with its button", () => {
    const view = render(<MenuButton />);
    fireEvent.mouseEnter(screen.getByRole("button", { name: "Move" }));
    expect(tooltip()).not.toBeNull();
    view.rerender(<MenuButton gone />);
    expect(tooltip()).toBeNull();
  });

  it("goes on Escape and when the page scrolls under it", () => {
    render(<MenuButton />);
    const button = screen.getByRole("button", { name: "Move" });
    fireEvent.mouseEnter(button);
    fireEvent.keyDown(button, { key: "Escape" });
    expect(tooltip()).toBeNull();
    fireEvent.mouseEnter(button);
    fireEvent.scroll(window);
    expect(tooltip()).toBeNull();
  });
});
