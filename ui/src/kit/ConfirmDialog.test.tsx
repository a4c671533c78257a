import { fireEvent, render, screen } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import { ConfirmDialog, type ConfirmDialogProps } from "./ConfirmDialog";

const show = (props: Partial<ConfirmDialogProps> = {}) => {
  const handlers = { onConfirm: vi.fn(), onCancel: vi.fn() };
  const view = render(<ConfirmDialog open title="Delete permanently?" {...handlers} {...props} />);
  const rerender = (next: Partial<ConfirmDialogProps>) =>
    view.rerender(<ConfirmDialog open title="Delete permanently?" {...handlers} {...props} {...next} />);
  return { ...handlers, rerender };
};

describe("ConfirmDialog", () => {
  it("while busy nothing dismisses it; after busy ends Escape cancels", () => {
    const { onCancel, rerender } = show({ busy: true });
    const [cancel, confirm] = screen.getAllByRole("button");
    expect(cancel).toBeDisabled();
    expect(confirm).toBeDisabled();
    expect(confirm.querySelector(".spinner.spinner--sm")).not.toBeNull();
    fireEvent.keyDown(window, { key: "Escape" });
    fireEvent.click(document.querySelector(".modal-backdrop")!);
    expect(onCancel).not.toHaveBeenCalled();

    rerender({ busy: false });
    expect(screen.getByRole("button", { name: "Confirm" })).toHaveFocus();
    fireEvent.keyDown(window, { key: "Escape" });
    expect(onCancel).toHaveBeenCalledTimes(1);
  });

  it("focuses the confirm button and cancels from the backdrop when idle", () => {
    const { onCancel, onConfirm } = show({ confirmLabel: "Delete" });
    const confirm = screen.getByRole("button", { name: "Delete" });
    expect(confirm).toHaveFocus();
    expect(confirm).toHaveClass("btn", "btn--sm", "btn--danger");
    fireEvent.click(confirm);
    expect(onConfirm).toHaveBeenCalledTimes(1);
    fireEvent.click(document.querySelector(".modal-backdrop")!);
    expect(onCancel).toHaveBeenCalledTimes(1);
  });

  it("without a message shows only the heading; the primary variant styles the confirm button", () => {
    show({ variant: "primary" });
    expect(document.querySelector(".confirm-dialog__body")!.children).toHaveLength(1);
    expect(screen.getByRole("dialog", { name: "Delete permanently?" })).toBeInTheDocument();
    expect(screen.getByRole("button", { name: "Confirm" })).toHaveClass("btn--primary");
  });

  it("renders nothing while closed", () => {
    show({ open: false });
    expect(screen.queryByRole("dialog")).toBeNull();
  });
});
