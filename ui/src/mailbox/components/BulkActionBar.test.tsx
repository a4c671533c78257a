import { fireEvent, render, screen } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import type { Folder } from "../../service";
import { withDefaultFolders } from "../presentation";
import { BulkActionBar, type BulkActionBarProps } from "./BulkActionBar";
import { MoveToFolderMenu } from "./MoveToFolderMenu";

function bar(overrides: Partial<BulkActionBarProps> = {}) {
  const all: BulkActionBarProps = {
    count: 3,
    allFlagged: false,
    folders: withDefaultFolders([]),
    currentFolder: "INBOX",
    onClear: vi.fn(),
    onSelectAll: vi.fn(),
    onMarkRead: vi.fn(),
    onMarkUnread: vi.fn(),
    onToggleStar: vi.fn(),
    onSpam: vi.fn(),
    onTrash: vi.fn(),
    onDelete: vi.fn(),
    onMove: vi.fn(),
    ...overrides,
  };
  render(<BulkActionBar {...all} />);
  return all;
}

const button = (name: string) => screen.getByRole("button", { name });
const menuLabels = () => [...document.querySelectorAll(".popover .menu-item__label")].map((label) => label.textContent);

describe("the bulk bar", () => {
  it("keeps at most one menu open, and a second click closes its own", () => {
    bar();
    fireEvent.click(button("More"));
    expect(menuLabels()).toEqual(["Select all", "Delete permanently"]);
    fireEvent.click(button("Move to folder"));
    expect(menuLabels()).toEqual(["Junk", "Sent", "Drafts", "Trash"]);
    expect(document.querySelector(".popover--bulk.popover")).not.toHaveTextContent("Select all");
    fireEvent.click(button("More"));
    expect(menuLabels()).toEqual(["Select all", "Delete permanently"]);
    fireEvent.click(button("More"));
    expect(document.querySelector(".popover")).toBeNull();
  });

  it("closes a menu by its scrim without any action", () => {
    const all = bar();
    fireEvent.click(button("More"));
    fireEvent.click(document.querySelector(".scrim")!);
    expect(document.querySelector(".popover")).toBeNull();
    expect(all.onSelectAll).not.toHaveBeenCalled();
    expect(all.onDelete).not.toHaveBeenCalled();
  });

  it("closes the menus before it moves, selects all or deletes", () => {
    const all = bar();
    fireEvent.click(button("Move to folder"));
    fireEvent.click(screen.getByText("Sent"));
    expect(all.onMove).toHaveBeenCalledWith("Sent");
    expect(document.querySelector(".popover")).toBeNull();
    fireEvent.click(button("More"));
    fireEvent.click(screen.getByText("Delete permanently"));
    expect(all.onDelete).toHaveBeenCalledTimes(1);
    expect(document.querySelector(".popover")).toBeNull();
  });

  it("shows the count and the star state", () => {
    bar({ count: 12, allFlagged: true });
    expect(screen.getByText("12 selected")).toBeInTheDocument();
    expect(button("Unstar")).toHaveClass("is-active");
  });
});

describe("the move menu", () => {
  const targets = (folders: Folder[], currentFolder: string) => {
    render(<MoveToFolderMenu folders={folders} currentFolder={currentFolder} onMove={vi.fn()} onClose={vi.fn()} />);
    return document.querySelector(".menu-empty")?.textContent ?? menuLabels();
  };

  it("lists nested folders flat after their parent, without the shown folder and Favorites", () => {
    const folders = withDefaultFolders([{ name: "Work", children: [{ name: "Work/Acme" }] }, { name: "Home" }]);
    expect(targets(folders, "Sent")).toEqual(["Inbox", "Junk", "Drafts", "Trash", "Work", "Work/Acme", "Home"]);
  });

  it("says so when nothing is left", () => {
    expect(
      targets(
        [
          { name: "INBOX", role: "inbox" },
          { name: "Starred", role: "favorites" },
        ],
        "INBOX",
      ),
    ).toBe("No other folders");
  });
});
