import { act, fireEvent, render, screen } from "@testing-library/react";
import { StrictMode, type ComponentType } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { onDemand } from "./on-demand";
import { PaneBoundary } from "./PaneBoundary";

interface NoteProps {
  name: string;
}

const Note = ({ name }: NoteProps) => <p>note of {name}</p>;
const NoteLoading = ({ name }: NoteProps) => <p aria-busy="true">loading the note of {name}</p>;

/** An import whose every call waits for the test to settle it. */
function importsByHand() {
  const calls: { resolve: (pane: typeof Note) => void; reject: (error: Error) => void }[] = [];
  const importPane = vi.fn(() => new Promise<typeof Note>((resolve, reject) => calls.push({ resolve, reject })));
  return { importPane, calls };
}

function Window({ Pane }: { Pane: ComponentType<NoteProps> }) {
  return (
    <div>
      <button type="button">Compose</button>
      <PaneBoundary className="pane-failed--fill">
        <Pane name="Anna" />
      </PaneBoundary>
    </div>
  );
}

const failedText = "This part of the window could not be shown.";

describe("a pane on demand", () => {
  beforeEach(() => {
    // React reports the failure the boundary catches on the console; here it is the test's own.
    vi.spyOn(console, "error").mockImplementation(() => undefined);
  });
  afterEach(() => vi.restoreAllMocks());

  it("shows the pane's loading look with its props until the chunk arrives, then the pane", async () => {
    const { importPane, calls } = importsByHand();
    const Pane = onDemand(importPane, NoteLoading);
    render(<Window Pane={Pane} />);
    expect(screen.getByText("loading the note of Anna")).toBeInTheDocument();
    expect(importPane).toHaveBeenCalledTimes(1);

    await act(async () => calls[0]!.resolve(Note));
    expect(screen.getByText("note of Anna")).toBeInTheDocument();
    expect(screen.queryByText(/loading/)).toBeNull();
  });

  it("draws the pane at once once its chunk has arrived, without loading it again", async () => {
    const { importPane, calls } = importsByHand();
    const Pane = onDemand(importPane, NoteLoading);
    const first = render(<Window Pane={Pane} />);
    await act(async () => calls[0]!.resolve(Note));
    first.unmount();

    render(<Window Pane={Pane} />);
    expect(screen.getByText("note of Anna")).toBeInTheDocument();
    expect(importPane).toHaveBeenCalledTimes(1);
  });

  it("loads the chunk once for panes mounted while it is on its way, under StrictMode's double effects", async () => {
    const { importPane, calls } = importsByHand();
    const Pane = onDemand(importPane, NoteLoading);
    render(
      <StrictMode>
        <Pane name="Anna" />
        <Pane name="Rustam" />
      </StrictMode>,
    );
    expect(importPane).toHaveBeenCalledTimes(1);
    await act(async () => calls[0]!.resolve(Note));
    expect(screen.getByText("note of Anna")).toBeInTheDocument();
    expect(screen.getByText("note of Rustam")).toBeInTheDocument();
  });

  it("fails only its pane when the chunk cannot be loaded, and Try again loads it again", async () => {
    const { importPane, calls } = importsByHand();
    const Pane = onDemand(importPane, NoteLoading);
    render(<Window Pane={Pane} />);
    await act(async () => calls[0]!.reject(new TypeError("Importing a module script failed.")));
    expect(screen.getByRole("alert")).toHaveTextContent(failedText);
    expect(screen.getByRole("alert")).toHaveClass("pane-failed", "pane-failed--fill");
    expect(screen.getByRole("button", { name: "Compose" })).toBeInTheDocument();

    fireEvent.click(screen.getByRole("button", { name: "Try again" }));
    expect(screen.getByText("loading the note of Anna")).toBeInTheDocument();
    expect(importPane).toHaveBeenCalledTimes(2);
    await act(async () => calls[1]!.resolve(Note));
    expect(screen.getByText("note of Anna")).toBeInTheDocument();
    expect(screen.queryByRole("alert")).toBeNull();
  });

  it("keeps no failure for a pane mounted later: it tries the chunk again", async () => {
    const { importPane, calls } = importsByHand();
    const Pane = onDemand(importPane, NoteLoading);
    const first = render(<Window Pane={Pane} />);
    await act(async () => calls[0]!.reject(new TypeError("Importing a module script failed.")));
    first.unmount();

    render(<Window Pane={Pane} />);
    expect(screen.getByText("loading the note of Anna")).toBeInTheDocument();
    await act(async () => calls[1]!.resolve(Note));
    expect(screen.getByText("note of Anna")).toBeInTheDocument();
  });
});
