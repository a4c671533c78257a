import { act, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { listCacheKey } from "./model/list-cache";
import { Mailbox } from "./Mailbox";
import type { MessageSummary } from "../service";
import {
  cachedWith,
  microtasks,
  page,
  row,
  stubIntersectionObserver,
  testMailbox,
  useTestClock,
  type TestMailbox,
} from "./mailbox.fake";
import { takeRowRenders } from "./row-renders.fake";

vi.mock("./components/EmailRow", async (original) =>
  (await import("./row-renders.fake")).countingRows(await original()),
);

beforeEach(() => {
  useTestClock();
  stubIntersectionObserver();
});
afterEach(() => {
  vi.useRealTimers();
  vi.unstubAllGlobals();
});

const listRow = (uid: number, more: Partial<MessageSummary> = {}) =>
  row(uid, { date: "2026-03-01T09:00:00Z", from: { name: "Ann", address: "ann@example.test" }, ...more });
const rows = Array.from({ length: 20 }, (_, index) => listRow(index + 1, { isRead: index % 2 === 0 }));

/** The mail view painted from a cached inbox of `rows`, its own loads left unanswered. */
function paintedInbox(): TestMailbox {
  const box = testMailbox({
    api: {
      hydratePersistentCache: () => cachedWith({ [listCacheKey("INBOX", "all")]: page(rows) }),
    },
  });
  render(<Mailbox controller={box} />);
  return box;
}

const rowOf = (uid: number) => screen.getByText(`Message ${uid}`).closest<HTMLElement>(".email-row")!;

describe("a change to some rows re-renders those rows only", () => {
  it.each([
    { action: "star one row", run: () => fireEvent.click(rowOf(4).querySelector(".email-row__star")!), renders: [4] },
    { action: "check one row", run: () => fireEvent.click(rowOf(5).querySelector(".email-row__check")!), renders: [5] },
    { action: "mark one row unread", run: (box: TestMailbox) => void box.ops.setRead(1, false), renders: [1] },
    { action: "open an unread row", run: () => fireEvent.click(rowOf(2)), renders: [2] },
  ])("$action", ({ run, renders }) => {
    const box = paintedInbox();
    expect(takeRowRenders()).toHaveLength(rows.length);
    act(() => run(box));
    expect(takeRowRenders()).toEqual(renders);
  });

  it("moving the open message re-renders the old and the new open row", () => {
    paintedInbox();
    act(() => fireEvent.click(rowOf(3)));
    takeRowRenders();
    act(() => fireEvent.click(rowOf(7)));
    expect(takeRowRenders().sort()).toEqual([3, 7]);
  });
});

describe("the list's answer after the cached first paint", () => {
  // The service's answer is always new objects, equal or not to the cached rows.
  const copies = (change: (copy: MessageSummary) => MessageSummary = (copy) => copy) =>
    rows.map((cached) => change(structuredClone(cached)));

  it.each([
    { answer: "the cached page again", messages: copies(), renders: [], keepsList: true },
    {
      answer: "one row changed",
      messages: copies((copy) => (copy.uid === 3 ? { ...copy, isRead: !copy.isRead } : copy)),
      renders: [3],
      keepsList: false,
    },
    { answer: "a new row on top", messages: [listRow(21), ...copies()], renders: [21], keepsList: false },
    { answer: "other rows", messages: [listRow(30), listRow(31)], renders: [30, 31], keepsList: false },
  ])("$answer renders $renders", async ({ messages, renders, keepsList }) => {
    const box = paintedInbox();
    const shown = box.ctx.get().messages;
    takeRowRenders();
    await act(async () => box.fake.next("getMessages").resolve(page(messages)));
    await act(microtasks);
    expect(takeRowRenders()).toEqual(renders);
    expect(box.ctx.get().messages.map((message) => message.uid)).toEqual(messages.map((message) => message.uid));
    expect(box.ctx.get().messages === shown).toBe(keepsList);
  });
});
