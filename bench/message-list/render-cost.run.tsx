// The message list's render cost: how the first paint grows from 50 to 500 rows (a ratio: single
// timings depend on the machine), and which rows render again when one row's data changes.
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, expect, it, vi } from "vitest";
import { MessageList, type MessageListProps } from "../../ui/src/mailbox/components/MessageList";
import { Mailbox } from "../../ui/src/mailbox/Mailbox";
import { listCacheKey } from "../../ui/src/mailbox/model/list-cache";
import {
  cachedWith,
  page,
  row,
  stubIntersectionObserver,
  testMailbox,
  useTestClock,
} from "../../ui/src/mailbox/mailbox.fake";
import { takeRowRenders } from "../../ui/src/mailbox/row-renders.fake";

vi.mock("../../ui/src/mailbox/components/EmailRow", async (original) =>
  (await import("../../ui/src/mailbox/row-renders.fake")).countingRows(await original()),
);

const SAMPLES = 5;

beforeEach(() => {
  useTestClock();
  stubIntersectionObserver();
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
  vi.unstubAllGlobals();
});

const senders = ["Ann Example", "Rustam", "support", "Team Updates", "Noreply"];
const rows = (count: number) =>
  Array.from({ length: count }, (_, index) =>
    row(index + 1, {
      date: new Date(Date.UTC(2026, 1, 28, 9) - index * 3_600_000).toISOString(),
      from: { name: senders[index % senders.length]!, address: `sender${index % 7}@example.test` },
      subject: `Message ${index + 1} about the quarterly figures and the plan`,
      isRead: index % 3 !== 0,
      isFlagged: index % 11 === 0,
      hasAttachments: index % 5 === 0,
    }),
  );

const noop = () => {};
const listProps = (messages: MessageListProps["messages"]): MessageListProps => ({
  messages,
  selectedUid: null,
  onSelect: noop,
  loading: false,
  folderName: "INBOX",
  page: 1,
  totalPages: 1,
  total: messages.length,
  unreadCount: 0,
  onPageChange: noop,
  searchQuery: "",
  onSearch: noop,
  activeFilter: "all",
  onFilterChange: noop,
  selectedUids: new Set(),
  onSelectedUidsChange: noop,
  onBulkDelete: noop,
  onBulkMarkRead: noop,
  onBulkMarkUnread: noop,
  onBulkSpam: noop,
  onBulkStar: noop,
  onBulkMove: noop,
  currentFolder: "INBOX",
  onToggleStar: noop,
  onRefresh: noop,
  refreshing: false,
});

/** The median time of a first paint of the list with `count` rows. */
function medianPaint(count: number): number {
  const props = listProps(rows(count));
  const times: number[] = [];
  for (let sample = 0; sample < SAMPLES; sample += 1) {
    const start = performance.now();
    act(() => void render(<MessageList {...props} />));
    times.push(performance.now() - start);
    cleanup();
  }
  times.sort((a, b) => a - b);
  return times[Math.floor(times.length / 2)]!;
}

it("paint cost of 500 rows against 50", () => {
  medianPaint(50); // warms the modules and the JIT
  const small = medianPaint(50);
  const large = medianPaint(500);
  console.log(
    `message list paint, median of ${SAMPLES}: 50 rows ${small.toFixed(0)} ms, 500 rows ${large.toFixed(0)} ms: ratio ${(large / small).toFixed(1)}x`,
  );
  expect(document.querySelectorAll(".email-row")).toHaveLength(0);
});

it("rows rendered again per action in a mail view of 500 rows", () => {
  const box = testMailbox({
    api: {
      hydratePersistentCache: () => cachedWith({ [listCacheKey("INBOX", "all")]: page(rows(500)) }),
    },
  });
  takeRowRenders();
  render(<Mailbox controller={box} />);
  const rowOf = (uid: number) => screen.getByText(new RegExp(`^Message ${uid} `)).closest<HTMLElement>(".email-row")!;
  const actions: [string, () => void][] = [
    ["first paint", () => {}],
    ["star one message", () => fireEvent.click(rowOf(4).querySelector(".email-row__star")!)],
    ["mark one read", () => void box.ops.setRead(1, true)],
    ["check one row", () => fireEvent.click(rowOf(5).querySelector(".email-row__check")!)],
    ["check a second row", () => fireEvent.click(rowOf(6).querySelector(".email-row__check")!)],
    ["open one message", () => fireEvent.click(rowOf(7))],
    ["open another message", () => fireEvent.click(rowOf(8))],
  ];
  const counts = actions.map(([action, run]) => {
    act(run);
    return { action, rowsRendered: takeRowRenders().length };
  });
  console.table(counts);
  expect(counts[0]!.rowsRendered).toBe(500);
});
