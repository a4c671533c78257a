import { act, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { translate } from "../../i18n";
import type { LargeMessage } from "../presentation";
import { StorageCleanupDialog, type StorageCleanupDialogProps } from "./StorageCleanupDialog";

const MB = 1024 * 1024;
const large = (uid: number, folder: string, size: number): LargeMessage => ({
  uid,
  folder,
  size,
  subject: `Big ${uid}`,
  from: "Someone",
  date: "2026-03-01T10:00:00Z",
});

function deferred<T = unknown>() {
  let resolve!: (value: T) => void;
  let reject!: (reason: unknown) => void;
  const promise = new Promise<T>((res, rej) => {
    resolve = res;
    reject = rej;
  });
  return { promise, resolve, reject };
}

const flush = () => act(async () => {});

type Opening = Partial<Omit<StorageCleanupDialogProps, "deps">> & {
  getLargeMessages?: () => Promise<{ messages: LargeMessage[] }>;
};

async function openWith(items: LargeMessage[], { getLargeMessages: answer, ...overrides }: Opening = {}) {
  const deletes: { folder: string; uids: unknown[]; answer: ReturnType<typeof deferred> }[] = [];
  const getLargeMessages = vi.fn(answer ?? (() => Promise.resolve({ messages: items })));
  const deleteMessages = vi.fn((folder: string, uids: unknown[]) => {
    const answer = deferred();
    deletes.push({ folder, uids, answer });
    return answer.promise;
  });
  const all = {
    open: true,
    quota: null,
    onClose: vi.fn(),
    onDeleted: vi.fn(),
    deps: { api: { getLargeMessages, deleteMessages }, log: { error: vi.fn(), warn: vi.fn() }, translate },
    ...overrides,
  };
  const view = render(<StorageCleanupDialog {...all} />);
  await flush();
  return { ...all, props: all, getLargeMessages, view, deletes };
}

const tick = (subject: string) => fireEvent.click(screen.getByText(subject).closest("label")!.querySelector("input")!);
const confirmDeletion = () => {
  fireEvent.click(screen.getByRole("button", { name: "Delete permanently" }));
  const buttons = screen.getAllByRole("button", { name: "Delete permanently" });
  fireEvent.click(buttons[buttons.length - 1]!);
};

afterEach(() => vi.restoreAllMocks());

describe("the clean-up dialog", () => {
  it("asks for the twenty largest and sums the ticked sizes in the summary and the second step", async () => {
    const { getLargeMessages } = await openWith([
      large(1, "INBOX", 12 * MB),
      large(2, "INBOX", 3 * MB),
      large(3, "Sent", MB),
    ]);
    expect(getLargeMessages).toHaveBeenCalledWith(20);
    tick("Big 1");
    tick("Big 2");
    expect(screen.getByText("2 selected · frees 15 MB")).toBeInTheDocument();
    fireEvent.click(screen.getByRole("button", { name: "Delete permanently" }));
    expect(screen.getByText(/Permanently delete 2 message\(s\) and free 15 MB\?/)).toBeInTheDocument();
  });

  it("stops at the first failure, drops what was deleted from the list and the selection, and tells the mail view", async () => {
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    const items = [large(1, "INBOX", 5 * MB), large(2, "Sent", 4 * MB), large(3, "Trash", 3 * MB)];
    const { deletes, onDeleted, getLargeMessages } = await openWith(items);
    ["Big 1", "Big 2", "Big 3"].forEach(tick);
    confirmDeletion();
    await act(async () => deletes[0]!.answer.resolve(null));
    await act(async () => deletes[1]!.answer.reject(new Error("500")));
    expect(deletes).toHaveLength(2);
    expect(screen.getByText("Could not delete those messages. Please try again.")).toBeInTheDocument();
    expect(screen.queryByText("Big 1")).toBeNull();
    expect(screen.getByText("2 selected · frees 7.0 MB")).toBeInTheDocument();
    expect(onDeleted).toHaveBeenCalledTimes(1);
    expect(getLargeMessages).toHaveBeenCalledTimes(1);

    // Another try asks only for what is still there.
    confirmDeletion();
    expect(deletes.slice(2).map(({ folder, uids }) => [folder, uids])).toEqual([["Sent", [2]]]);
  });

  it("cannot be closed by Escape or the backdrop while deleting", async () => {
    const { deletes, onClose } = await openWith([large(1, "INBOX", MB)]);
    tick("Big 1");
    confirmDeletion();
    fireEvent.keyDown(window, { key: "Escape" });
    fireEvent.click(document.querySelector(".modal-backdrop")!);
    expect(onClose).not.toHaveBeenCalled();
    await act(async () => deletes[0]!.answer.resolve(null));
    expect(screen.getByText("Select the messages you no longer need.")).toBeInTheDocument();
    fireEvent.keyDown(window, { key: "Escape" });
    expect(onClose).toHaveBeenCalledTimes(1);
  });

  it("shows the hint under the error when the list cannot be read, and keeps the meter at 2 % or more", async () => {
    await openWith([], {
      getLargeMessages: () => Promise.reject(new Error("down")),
      quota: { usedPercent: 0, limitBytes: 10 * MB, usedBytes: 0 },
    });
    expect(screen.getByText("Could not read the mailbox right now.")).toBeInTheDocument();
    expect(screen.getByText(/No unusually large messages found/)).toBeInTheDocument();
    expect((document.querySelector(".quota-meter__fill") as HTMLElement).style.width).toBe("2%");
    expect(screen.getByText("0 B of 10 MB used (0%)")).toBeInTheDocument();
  });

  it.each([
    [75, "is-warning"],
    [90, "is-critical"],
  ])("colours the meter at %d %%", async (usedPercent, level) => {
    await openWith([], { quota: { usedPercent, limitBytes: MB, usedBytes: 1 } });
    expect(document.querySelector(".quota-meter__fill")).toHaveClass(level);
  });

  it("draws no meter without a limit, and nothing while closed", async () => {
    const { view, props } = await openWith([], { quota: { usedPercent: 95, limitBytes: null } });
    expect(document.querySelector(".quota-meter")).toBeNull();
    view.rerender(<StorageCleanupDialog {...props} open={false} />);
    expect(screen.queryByRole("dialog")).toBeNull();
  });
});
