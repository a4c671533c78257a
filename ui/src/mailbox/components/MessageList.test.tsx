import { act, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { MessageSummary } from "../../service";
import { MessageList, type MessageListProps } from "./MessageList";

const row = (uid: number, fields: Partial<MessageSummary> = {}): MessageSummary => ({
  uid,
  subject: `Subject ${uid}`,
  from: { name: `Sender ${uid}`, address: `s${uid}@x.test` },
  date: new Date().toISOString(),
  isRead: true,
  ...fields,
});

function props(overrides: Partial<MessageListProps> = {}): MessageListProps {
  return {
    messages: [row(1), row(2)],
    selectedUid: null,
    onSelect: vi.fn(),
    loading: false,
    folderName: "INBOX",
    page: 1,
    totalPages: 1,
    total: 2,
    unreadCount: 0,
    onPageChange: vi.fn(),
    searchQuery: "",
    onSearch: vi.fn(),
    activeFilter: "all",
    onFilterChange: vi.fn(),
    selectedUids: new Set(),
    onSelectedUidsChange: vi.fn(),
    onBulkDelete: vi.fn(),
    onBulkMarkRead: vi.fn(),
    onBulkMarkUnread: vi.fn(),
    onBulkSpam: vi.fn(),
    onBulkTrash: vi.fn(),
    onBulkStar: vi.fn(),
    onBulkMove: vi.fn(),
    currentFolder: "INBOX",
    onToggleStar: vi.fn(),
    onRefresh: vi.fn(),
    refreshing: false,
    ...overrides,
  };
}

const input = () => screen.getByPlaceholderText("Search messages…");
const type = (text: string) => fireEvent.change(input(), { target: { value: text } });
const advance = (ms: number) => act(() => vi.advanceTimersByTime(ms));

describe("the search field", () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it("applies the empty text 400 ms after the first render", () => {
    const onSearch = vi.fn();
    render(<MessageList {...props({ onSearch })} />);
    advance(399);
    expect(onSearch).not.toHaveBeenCalled();
    advance(1);
    expect(onSearch).toHaveBeenCalledExactlyOnceWith("");
  });

  it("sends three quickly typed letters once, 400 ms after the last", () => {
    const onSearch = vi.fn();
    render(<MessageList {...props({ onSearch })} />);
    type("a");
    advance(100);
    type("ab");
    advance(100);
    type("abc");
    advance(399);
    expect(onSearch).not.toHaveBeenCalled();
    advance(1);
    expect(onSearch).toHaveBeenCalledExactlyOnceWith("abc");
  });

  it.each([
    ["two letters", "ab", ""],
    ["two letters between blanks", "  ab  ", ""],
    ["three letters with leading blanks, sent as typed", "  abc", "  abc"],
  ])("%s", (_case, text, sent) => {
    const onSearch = vi.fn();
    render(<MessageList {...props({ onSearch })} />);
    type(text);
    advance(400);
    expect(onSearch).toHaveBeenLastCalledWith(sent);
    expect(onSearch).toHaveBeenCalledTimes(1);
  });

  it("takes the mail view's text when it changes, and starts the wait again", () => {
    const onSearch = vi.fn();
    const view = render(<MessageList {...props({ onSearch, searchQuery: "invoice" })} />);
    advance(400);
    expect(onSearch).toHaveBeenLastCalledWith("invoice");
    view.rerender(<MessageList {...props({ onSearch, searchQuery: "" })} />);
    expect(input()).toHaveValue("");
    advance(400);
    expect(onSearch).toHaveBeenLastCalledWith("");
    expect(onSearch).toHaveBeenCalledTimes(2);
  });
});

// Browsers report a first entry as soon as an element is observed; the mock does the same and lets
// the test report more.
class MockObserver {
  static instances: MockObserver[] = [];
  disconnected = false;
  constructor(
    private readonly callback: IntersectionObserverCallback,
    readonly options: IntersectionObserverInit = {},
  ) {
    MockObserver.instances.push(this);
  }
  watched: Element | null = null;
  observe(target: Element) {
    this.watched = target;
    this.report(true);
  }
  disconnect() {
    this.disconnected = true;
  }
  unobserve() {}
  report(isIntersecting: boolean) {
    if (!this.disconnected)
      this.callback([{ isIntersecting } as IntersectionObserverEntry], this as unknown as IntersectionObserver);
  }
  static live() {
    return MockObserver.instances.filter((observer) => !observer.disconnected);
  }
}

describe("endless paging", () => {
  beforeEach(() => {
    MockObserver.instances = [];
    vi.stubGlobal("IntersectionObserver", MockObserver);
  });
  afterEach(() => vi.unstubAllGlobals());

  it("asks for the next page once per change of the rows, watching inside the list", () => {
    const onPageChange = vi.fn();
    const first = [row(1), row(2)];
    const view = render(<MessageList {...props({ messages: first, page: 1, totalPages: 3, onPageChange })} />);
    expect(onPageChange).toHaveBeenCalledExactlyOnceWith(2);
    expect(MockObserver.live()[0]!.options.root).toBe(document.querySelector(".email-list"));

    MockObserver.live()[0]!.report(true);
    view.rerender(<MessageList {...props({ messages: first, page: 1, totalPages: 3, onPageChange })} />);
    MockObserver.live()[0]!.report(true);
    expect(onPageChange).toHaveBeenCalledTimes(1);

    // Page 2 arrived and the sentinel is still in view: page 3 follows at once.
    view.rerender(<MessageList {...props({ messages: [...first, row(3)], page: 2, totalPages: 3, onPageChange })} />);
    expect(onPageChange).toHaveBeenLastCalledWith(3);
    expect(onPageChange).toHaveBeenCalledTimes(2);
  });

  it("asks for nothing while a load runs, nor on a sentinel out of view", () => {
    const onPageChange = vi.fn();
    render(<MessageList {...props({ page: 1, totalPages: 3, loading: true, onPageChange })} />);
    MockObserver.live()[0]!.report(false);
    expect(onPageChange).not.toHaveBeenCalled();
  });

  it("turns the spinner below the rows only while it is in view", () => {
    render(<MessageList {...props({ messages: [row(1)], page: 1, totalPages: 3 })} />);
    const spinner = document.querySelector(".email-list__more")!;
    const watching = MockObserver.live().find((observer) => observer.watched === spinner)!;
    expect(watching.options.root).toBe(document.querySelector(".email-list"));
    expect(spinner).not.toHaveClass("is-still");
    act(() => watching.report(false));
    expect(spinner).toHaveClass("is-still");
    act(() => watching.report(true));
    expect(spinner).not.toHaveClass("is-still");
  });

  it("shows neither sentinel nor spinner on the last page", () => {
    render(<MessageList {...props({ page: 3, totalPages: 3 })} />);
    expect(document.querySelector(".scroll-sentinel")).toBeNull();
    expect(document.querySelector(".email-list__more")).toBeNull();
    expect(MockObserver.instances).toHaveLength(0);
  });
});

describe("the list's header, filters and rows", () => {
  it.each([
    [0, "0 messages"],
    [1, "1 message"],
    [2, "2 messages"],
  ])("counts %d as %s", (total, text) => {
    render(<MessageList {...props({ total })} />);
    expect(document.querySelector(".list-header__count")).toHaveTextContent(text);
  });

  it("shows the unread count on its tab only above 0, and no tabs in Drafts", () => {
    const view = render(<MessageList {...props({ unreadCount: 4 })} />);
    expect(screen.getByRole("button", { name: "Unread · 4" })).toBeInTheDocument();
    view.rerender(<MessageList {...props({ unreadCount: 0 })} />);
    expect(screen.getByRole("button", { name: "Unread" })).toBeInTheDocument();
    view.rerender(<MessageList {...props({ showReadFilters: false, isDraftsFolder: true })} />);
    expect(document.querySelector(".list-filters")).toBeNull();
  });

  it("shows the spinner while loading without rows, else the empty state", () => {
    const view = render(<MessageList {...props({ messages: [], loading: true })} />);
    expect(document.querySelector(".email-list__loading")).not.toBeNull();
    view.rerender(<MessageList {...props({ messages: [], loading: false })} />);
    expect(screen.getByText("All caught up")).toBeInTheDocument();
  });

  it("checks rows by folder and uid, so the same uid of another folder stays unchecked", () => {
    const onSelectedUidsChange = vi.fn();
    const messages = [row(7, { folder: "INBOX" }), row(7, { folder: "Archive" })];
    render(<MessageList {...props({ messages, currentFolder: "__favorites", onSelectedUidsChange })} />);
    fireEvent.click(screen.getAllByRole("button", { name: "Select message" })[1]!);
    expect([...onSelectedUidsChange.mock.calls[0]![0]]).toEqual(["Archive\u00007"]);
  });

  it("opens a row with its folder, a draft in the composer, and the star without opening", () => {
    const onSelect = vi.fn();
    const onEditDraft = vi.fn();
    const onToggleStar = vi.fn();
    const draft = row(9, { isDraft: true, to: [] });
    render(
      <MessageList
        {...props({ messages: [row(1, { folder: "Work" }), draft], onSelect, onEditDraft, onToggleStar })}
      />,
    );
    fireEvent.click(screen.getByText("Subject 1"));
    expect(onSelect).toHaveBeenCalledWith(1, "Work");
    fireEvent.click(screen.getByText("Subject 9"));
    expect(onEditDraft).toHaveBeenCalledWith(draft);
    fireEvent.click(screen.getAllByRole("button", { name: "Star" })[0]!);
    expect(onToggleStar).toHaveBeenCalledWith(1, "Work");
    expect(onSelect).toHaveBeenCalledTimes(1);
  });

  it.each([
    ["another folder", { currentFolder: "Sent" }],
    ["the other filter", { activeFilter: "unread" as const }],
    ["another account", { account: "team@x.test" }],
  ])("opens %s at the list's top", (_case, change) => {
    const view = render(<MessageList {...props({ messages: [row(1), row(2)], account: "anna@x.test" })} />);
    const list = document.querySelector(".email-list")!;
    list.scrollTop = 300;
    view.rerender(<MessageList {...props({ messages: [row(1), row(2)], account: "anna@x.test" })} />);
    expect(list.scrollTop).toBe(300);
    view.rerender(<MessageList {...props({ messages: [row(3)], account: "anna@x.test", ...change })} />);
    expect(list.scrollTop).toBe(0);
  });

  it("leaves the offset of a list just mounted alone: moving it would lay the page out before its first paint", () => {
    const setOffset = vi.spyOn(Element.prototype, "scrollTop", "set");
    render(<MessageList {...props({ messages: [row(1), row(2)] })} />);
    expect(setOffset).not.toHaveBeenCalled();
    setOffset.mockRestore();
  });

  it("marks only the open row when another folder's row has the same uid", () => {
    const messages = [
      row(1, { folder: "Junk", subject: "Junk one" }),
      row(1, { folder: "Trash", subject: "Trash one" }),
    ];
    render(
      <MessageList {...props({ messages, currentFolder: "__favorites", selectedUid: 1, selectedFolder: "Trash" })} />,
    );
    expect([...document.querySelectorAll(".email-row.is-selected")].map((element) => element.textContent)).toEqual([
      expect.stringContaining("Trash one"),
    ]);
  });

  it("ignores the refresh button while refreshing", () => {
    const onRefresh = vi.fn();
    const view = render(<MessageList {...props({ refreshing: true, onRefresh })} />);
    fireEvent.click(screen.getByRole("button", { name: "Refresh" }));
    expect(onRefresh).not.toHaveBeenCalled();
    view.rerender(<MessageList {...props({ refreshing: false, onRefresh })} />);
    fireEvent.click(screen.getByRole("button", { name: "Refresh" }));
    expect(onRefresh).toHaveBeenCalledTimes(1);
  });
});

describe("the bulk bar in the list", () => {
  const checked = (messages: MessageSummary[], extra: string[] = []) =>
    new Set([...messages.map((message) => `INBOX\u0000${message.uid}`), ...extra]);

  it("counts every checked key, also one whose row is gone, and Select all takes the shown rows only", () => {
    const onSelectedUidsChange = vi.fn();
    const messages = [row(1), row(2)];
    render(
      <MessageList
        {...props({ messages, selectedUids: checked([messages[0]!], ["INBOX\u000099"]), onSelectedUidsChange })}
      />,
    );
    expect(screen.getByText("2 selected")).toBeInTheDocument();
    fireEvent.click(screen.getByRole("button", { name: "More" }));
    fireEvent.click(screen.getByText("Select all"));
    expect([...onSelectedUidsChange.mock.calls[0]![0]]).toEqual(["INBOX\u00001", "INBOX\u00002"]);
  });

  it("stars when not every checked row is starred, and unstars when all are", () => {
    const onBulkStar = vi.fn();
    const messages = [row(1, { isFlagged: true }), row(2)];
    const view = render(<MessageList {...props({ messages, selectedUids: checked(messages), onBulkStar })} />);
    const bar = () => within(document.querySelector<HTMLElement>(".bulk-bar")!);
    fireEvent.click(bar().getByRole("button", { name: "Star" }));
    expect(onBulkStar).toHaveBeenLastCalledWith(true);
    view.rerender(<MessageList {...props({ messages, selectedUids: checked([messages[0]!]), onBulkStar })} />);
    const unstar = bar().getByRole("button", { name: "Unstar" });
    expect(unstar).toHaveClass("is-active");
    fireEvent.click(unstar);
    expect(onBulkStar).toHaveBeenLastCalledWith(false);
  });

  it("sends Trash to the permanent delete when the mail view gives no trash action", () => {
    const onBulkDelete = vi.fn();
    const messages = [row(1)];
    render(
      <MessageList {...props({ messages, selectedUids: checked(messages), onBulkDelete, onBulkTrash: undefined })} />,
    );
    fireEvent.click(screen.getByRole("button", { name: "Move to Trash" }));
    expect(onBulkDelete).toHaveBeenCalledTimes(1);
  });
});
