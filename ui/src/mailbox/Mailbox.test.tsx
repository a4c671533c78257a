import { act, fireEvent, render, screen } from "@testing-library/react";
import { Profiler } from "react";
import { renderToStaticMarkup } from "react-dom/server";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { setCheckInterval } from "../page/check-interval";
import { listCacheKey } from "./model/list-cache";
import { Mailbox } from "./Mailbox";
import { StubReadingPane } from "./reading-pane.fake";
import {
  cachedWith,
  microtasks,
  page,
  row,
  stubIntersectionObserver,
  testFolders,
  testMailbox,
  useTestClock,
} from "./mailbox.fake";

beforeEach(() => {
  useTestClock();
  stubIntersectionObserver();
});
afterEach(() => {
  vi.useRealTimers();
  vi.unstubAllGlobals();
});

const dated = (uid: number, more = {}) =>
  row(uid, { date: "2026-03-01T09:00:00Z", from: { name: "Ann", address: "ann@example.test" }, ...more });
const rowNamed = (subject: string) => screen.getByText(subject).closest(".email-row")!;

const cached = () =>
  testMailbox({
    api: {
      hydratePersistentCache: () =>
        cachedWith(
          { [listCacheKey("INBOX", "all")]: page([dated(1, { isRead: false }), dated(2, { isRead: false })]) },
          testFolders().map((f) => (f.name === "INBOX" ? { ...f, unreadCount: 2 } : f)),
        ),
    },
  });

/** What the first render draws, before any effect runs: the markup a server render gives. */
function firstRender(box: ReturnType<typeof testMailbox>): HTMLElement {
  const drawn = document.createElement("div");
  drawn.innerHTML = renderToStaticMarkup(<Mailbox controller={box} />);
  return drawn;
}

describe("the first render", () => {
  it.each([
    { start: "a cached inbox", box: cached, rows: 2, spinner: false, count: "2 messages" },
    { start: "nothing cached", box: () => testMailbox(), rows: 0, spinner: true, count: "0 messages" },
    {
      start: "a cache without the route's folder",
      box: () =>
        testMailbox({
          path: "/sent",
          api: { hydratePersistentCache: () => cachedWith({ [listCacheKey("INBOX", "all")]: page([dated(1)]) }) },
        }),
      rows: 0,
      spinner: true,
      count: "0 messages",
    },
  ])("with $start shows $rows rows, the spinner: $spinner", ({ box, rows, spinner, count }) => {
    const drawn = firstRender(box());
    expect(drawn.querySelectorAll(".email-row")).toHaveLength(rows);
    expect(drawn.querySelector(".email-list__loading") !== null).toBe(spinner);
    expect(drawn.querySelector(".list-header__count")?.textContent).toBe(count);
  });

  it("reads the persistent cache and the account summaries once while it mounts", async () => {
    const snapshot = cachedWith({ [listCacheKey("INBOX", "all")]: page([dated(1)]) });
    const box = testMailbox({
      api: { hydratePersistentCache: vi.fn(() => snapshot), peekWebmailAccounts: vi.fn(() => []) },
    });
    render(<Mailbox controller={box} />);
    await act(microtasks);
    expect(box.fake.api.hydratePersistentCache).toHaveBeenCalledTimes(1);
    expect(box.fake.api.peekWebmailAccounts).toHaveBeenCalledTimes(1);
  });
});

describe("the answers after a cached start", () => {
  it("commit nothing after the mount when they repeat the cache, and commit what differs", async () => {
    const user = { email: "ann@example.test", name: "Ann" };
    const folders = testFolders().map((f) => (f.name === "INBOX" ? { ...f, unreadCount: 2 } : f));
    const inbox = page([dated(1, { isRead: false }), dated(2, { isRead: false })]);
    const box = testMailbox({
      api: {
        hydratePersistentCache: () => ({ ...cachedWith({ [listCacheKey("INBOX", "all")]: inbox }, folders), user }),
      },
    });
    let commits = 0;
    render(
      <Profiler id="mail-view" onRender={() => (commits += 1)}>
        <Mailbox controller={box} />
      </Profiler>,
    );
    await act(microtasks);
    // The mount's own commit; its effects change nothing that is shown.
    expect(commits).toBe(1);
    await act(async () => {
      box.fake.next("getMessages").resolve(structuredClone(inbox));
      box.fake.next("getFolders").resolve(structuredClone(folders));
      box.fake.next("getLabels").resolve([]);
      box.fake.next("getUser").resolve({ ...user });
      box.fake.next("getQuota").resolve({ quota: null });
    });
    await act(microtasks);
    expect(commits).toBe(1);
    act(() => void box.ops.manualRefresh());
    commits = 0;
    await act(async () => box.fake.next("syncMessages").resolve({}));
    await act(async () => box.fake.next("getMessages").resolve(page([dated(3), ...structuredClone(inbox.messages)])));
    await act(microtasks);
    expect(commits).toBeGreaterThan(0);
    expect(box.ctx.get().messages.map((message) => message.uid)).toEqual([3, 1, 2]);
  });
});

describe("the mail view's wiring", () => {
  it("paints the cached inbox, then loads it, the tree and the user once", async () => {
    const box = cached();
    render(<Mailbox controller={box} />);
    expect([...document.querySelectorAll(".email-row__subject-text")].map((el) => el.textContent)).toEqual([
      "Message 1",
      "Message 2",
    ]);
    expect(document.title).toBe("(2) Inbox - Orvanta Mail");
    await act(microtasks);
    expect(box.fake.callsOf("getMessages").map((call) => call.args)).toEqual([["INBOX", 1, ""]]);
    expect(box.fake.callsOf("getFolders")).toHaveLength(1);
    expect(box.fake.callsOf("getUser")).toHaveLength(1);
  });

  it("opens a row, drops the title's count, and closes it with Escape", async () => {
    const box = cached();
    render(<Mailbox controller={box} panes={{ ReadingPane: StubReadingPane }} />);
    fireEvent.click(rowNamed("Message 1"));
    expect(document.title).toBe("(1) Inbox - Orvanta Mail");
    await act(() => vi.advanceTimersByTimeAsync(0));
    await act(async () => box.fake.next("getMessage").resolve({ ...dated(1), plainBody: "Hello" }));
    await act(microtasks);
    expect(screen.getByRole("heading", { name: "Message 1", level: 1 })).toBeInTheDocument();
    expect(box.location.path).toBe("/email/uuid-1");
    // A key taken as a shortcut is not delivered as text too; a key that is none is left alone.
    expect(fireEvent.keyDown(window, { key: "x" })).toBe(true);
    expect(fireEvent.keyDown(window, { key: "e" })).toBe(false);
    fireEvent.keyDown(window, { key: "Escape" });
    expect(box.location.path).toBe("/inbox");
    expect(screen.getByRole("heading", { name: "No message" })).toBeInTheDocument();
  });

  it("starts the open by uuid again when the list loader changes, dropping the first run's answer", async () => {
    const uuid = "0b6f3c1e-4a2d-4c3b-9e8f-1a2b3c4d5e6f";
    const box = testMailbox({ path: `/email/${uuid}` });
    render(<Mailbox controller={box} />);
    await act(microtasks);
    expect(box.fake.callsOf("getMessageByUuid")).toHaveLength(1);
    act(() => box.ops.changeFilter("unread"));
    await act(microtasks);
    const [first, second] = box.fake.callsOf("getMessageByUuid");
    expect(second?.args).toEqual([uuid, "INBOX"]);
    await act(async () => first.resolve({ ...dated(1), uuid, subject: "stale run", folder: "INBOX" }));
    expect(box.ctx.get().currentMessage).toBeNull();
    await act(async () => second.resolve({ ...dated(2), uuid, subject: "Found", folder: "Sent" }));
    await act(microtasks);
    expect(box.ctx.get()).toMatchObject({
      currentFolder: "Sent",
      selectedUid: 2,
      messageLoading: false,
      pendingUuid: "",
    });
    expect(box.location.path).toBe(`/email/${uuid}`);
  });

  it("refreshes once for focus and visibility together, not while hidden, and always for new mail", async () => {
    const box = cached();
    render(<Mailbox controller={box} />);
    const ticks = () => box.fake.callsOf("getFolders").length;
    const hidden = vi.spyOn(document, "hidden", "get").mockReturnValue(true);
    act(() => void window.dispatchEvent(new Event("focus")));
    expect(ticks()).toBe(1);
    hidden.mockReturnValue(false);
    act(() => {
      window.dispatchEvent(new Event("focus"));
      document.dispatchEvent(new Event("visibilitychange"));
    });
    expect(ticks()).toBe(2);
    act(() => void window.dispatchEvent(new Event("orvanta:new-mail")));
    expect(ticks()).toBe(3);
    await act(() => vi.advanceTimersByTimeAsync(5000));
    act(() => void window.dispatchEvent(new Event("focus")));
    expect(ticks()).toBe(4);
    hidden.mockRestore();
  });

  it("restarts the refresh timer when the check interval changes", async () => {
    setCheckInterval(5);
    const box = cached();
    render(<Mailbox controller={box} />);
    const ticks = () => box.fake.callsOf("getFolders").length;
    await act(() => vi.advanceTimersByTimeAsync(100_000));
    act(() => void setCheckInterval(1));
    await act(() => vi.advanceTimersByTimeAsync(59_999));
    expect(ticks()).toBe(1);
    await act(() => vi.advanceTimersByTimeAsync(1));
    expect(ticks()).toBe(2);
    await act(() => vi.advanceTimersByTimeAsync(140_000));
    expect(ticks()).toBe(4);
    setCheckInterval(3);
  });

  it("refreshes on the check interval's timer and on new mail, and stops at unmount", async () => {
    const box = cached();
    const view = render(<Mailbox controller={box} />);
    const ticks = () => box.fake.callsOf("getFolders").length;
    await act(() => vi.advanceTimersByTimeAsync(180_000));
    expect(ticks()).toBe(2);
    act(() => void window.dispatchEvent(new Event("orvanta:new-mail")));
    expect(ticks()).toBe(3);
    view.unmount();
    await act(() => vi.advanceTimersByTimeAsync(180_000));
    window.dispatchEvent(new Event("orvanta:new-mail"));
    expect(ticks()).toBe(3);
  });
});
