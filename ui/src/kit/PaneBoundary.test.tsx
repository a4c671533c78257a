import { fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { PaneBoundary } from "./PaneBoundary";

// A pane that fails while rendering as long as its answer is not a list.
let answer: unknown = {};
function Labels() {
  return (
    <ul>
      {(answer as string[]).map((name) => (
        <li key={name}>{name}</li>
      ))}
    </ul>
  );
}

const failedText = "This part of the window could not be shown.";

function Window({ resetKey }: { resetKey?: unknown }) {
  return (
    <div>
      <button type="button">Compose</button>
      <PaneBoundary className="panel" resetKey={resetKey}>
        <Labels />
      </PaneBoundary>
    </div>
  );
}

describe("PaneBoundary", () => {
  beforeEach(() => {
    answer = {};
    // React reports every caught render failure on the console; the failure here is the test's own.
    vi.spyOn(console, "error").mockImplementation(() => undefined);
  });
  afterEach(() => vi.restoreAllMocks());

  it("keeps a render failure inside its pane and renders it again on Try again", () => {
    render(<Window />);
    expect(screen.getByRole("alert")).toHaveTextContent(failedText);
    expect(screen.getByRole("alert")).toHaveClass("pane-failed", "panel");
    expect(screen.getByRole("button", { name: "Compose" })).toBeInTheDocument();

    fireEvent.click(screen.getByRole("button", { name: "Try again" }));
    expect(screen.getByRole("alert")).toHaveTextContent(failedText);

    answer = ["Work"];
    fireEvent.click(screen.getByRole("button", { name: "Try again" }));
    expect(screen.queryByRole("alert")).toBeNull();
    expect(screen.getByText("Work")).toBeInTheDocument();
  });

  it("renders afresh when its reset key changes, and not before", () => {
    const view = render(<Window resetKey={1} />);
    answer = ["Work"];
    view.rerender(<Window resetKey={1} />);
    expect(screen.getByRole("alert")).toBeInTheDocument();
    view.rerender(<Window resetKey={2} />);
    expect(screen.getByText("Work")).toBeInTheDocument();
  });
});
