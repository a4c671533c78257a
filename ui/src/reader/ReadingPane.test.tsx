import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import type { ReadingPaneProps } from "../mailbox";
import type { MessageDetail } from "../service";
import type { ReaderApi } from "./reader-api";
import { ReadingPane } from "./ReadingPane";

const message = (more: Partial<MessageDetail> = {}): MessageDetail => ({
  uid: 7,
  folder: "INBOX",
  subject: "Quarterly numbers",
  from: { name: "Ann Smith", address: "ann@outside.test", display: "Ann Smith <ann@outside.test>" },
  to: [{ display: "Me", address: "me@home.test" }],
  date: "2026-03-01T09:05:00Z",
  isRead: true,
  plainBody: "a < b & c\nsecond line",
  ...more,
});

const readerStandIn: ReaderApi = {
  getMessageLabels: async () => [],
  addMessageLabel: async () => null,
  removeMessageLabel: async () => null,
  getAttachment: async () => new Blob([]),
};

function props(more: Partial<ReadingPaneProps> = {}): ReadingPaneProps & { api: ReaderApi } {
  return {
    message: message(),
    loading: false,
    folder: "INBOX",
    total: 40,
    selectedIndex: 2,
    user: { email: "me@home.test", warnExternalEmail: true },
    folders: [],
    labels: [],
    threadMessages: [],
    onDelete: vi.fn(),
    onReply: vi.fn(),
    onReplyAll: vi.fn(),
    onForward: vi.fn(),
    onMove: vi.fn(),
    onMarkSpam: vi.fn(),
    onNotSpam: vi.fn(),
    onMarkRead: vi.fn(),
    onBlockSender: vi.fn(async () => undefined),
    onToggleStar: vi.fn(),
    onNavigate: vi.fn(),
    api: readerStandIn,
    ...more,
  };
}

const button = (name: string) => screen.getByRole("button", { name });

// The open message is a chunk of its own. It arrives once, before the tests, so that every render
// below draws it at once, as the program does once its first message was shown.
// A loaded machine may take seconds to prepare the chunk's modules for the first time.
const chunkWait = { timeout: 20_000 };

beforeAll(async () => {
  render(<ReadingPane {...props()} />);
  await screen.findByRole("heading", { level: 1 }, chunkWait);
  cleanup();
});

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

describe("the open message's code", () => {
  it("is loaded the first time a message is shown, the pane keeping its loading look meanwhile", async () => {
    vi.useRealTimers();
    vi.resetModules();
    const { ReadingPane: FirstPane } = await import("./ReadingPane");
    const { container } = render(<FirstPane {...props()} />);
    expect(container.querySelector(".reading-loading .spinner.spinner--md")).not.toBeNull();
    expect(await screen.findByRole("heading", { level: 1 }, chunkWait)).toHaveTextContent("Quarterly numbers");
    expect(container.querySelector(".reading-loading")).toBeNull();
  });
});

describe("what the reading pane draws", () => {
  it.each([
    ["no message", { message: null }, "Select an email"],
    ["a message still loading", { loading: true }, null],
    ["the first message still loading", { message: null, loading: true }, null],
    ["a failed load", { message: { error: true } as const }, "Could not load email"],
  ])("%s", (_name, more, heading) => {
    const { container } = render(<ReadingPane {...props(more as Partial<ReadingPaneProps>)} />);
    if (heading) expect(screen.getByRole("heading", { name: heading })).toBeInTheDocument();
    else expect(container.querySelector(".reading-loading .spinner.spinner--md")).not.toBeNull();
  });

  it("shows the message's header, position and a plain body escaped with its line breaks", () => {
    const { container } = render(<ReadingPane {...props()} />);
    expect(screen.getByRole("heading", { level: 1 }).textContent).toBe("Quarterly numbers");
    expect(container.querySelector(".reading-toolbar__index")?.textContent).toBe("3 of 40");
    expect(container.querySelector(".reading-sender__name")?.textContent).toBe("Ann Smith");
    expect(container.querySelector(".reading-sender__addr")?.textContent).toBe("<ann@outside.test>");
    expect(container.querySelector(".reading-recipients")?.textContent).toBe("To: Me");
    const frame = container.querySelector<HTMLIFrameElement>("iframe.email-frame")!;
    expect(frame.title).toBe("Quarterly numbers");
    expect(frame.srcdoc).toContain("a &lt; b &amp; c<br>second line");
  });

  it("writes the Cc line in the entries' short form, the address where there is none", () => {
    const cc = [
      { name: "Bob Stone", address: "bob@home.test", display: "Bob Stone <bob@home.test>", displayShort: "Bob" },
      { address: "carl@home.test", display: "Carl <carl@home.test>" },
    ];
    const { container } = render(<ReadingPane {...props({ message: message({ cc }) })} />);
    expect(container.querySelector(".reading-recipients")?.textContent).toBe("To: Me Cc: Bob, carl@home.test");
  });

  it("shows '?' for a sender without name or address, and no position outside the loaded list", () => {
    const { container } = render(<ReadingPane {...props({ message: message({ from: null }), selectedIndex: -1 })} />);
    expect(container.querySelector(".reading-sender__name")?.textContent).toBe("?");
    expect(container.querySelector(".avatar")?.textContent).toBe("?");
    expect(container.querySelector(".reading-sender__addr")).toBeNull();
    expect(container.querySelector(".reading-toolbar__index")).toBeNull();
    // Previous and Next stay: the mail view decides what a step means.
    expect(button("Previous")).toBeInTheDocument();
    expect(button("Next")).toBeInTheDocument();
  });

  it.each([
    ["INBOX", [], "Report spam"],
    ["Spam", [], "Not spam"],
    ["JUNK", [], "Not spam"],
    ["Bulk", [{ name: "Bulk", role: "junk" }], "Not spam"],
    ["Bulk", [{ name: "Other", role: "junk" }], "Report spam"],
  ])("in folder %s the toolbar offers %s", (folder, folders, offered) => {
    render(<ReadingPane {...props({ folder, folders })} />);
    const other = offered === "Not spam" ? "Report spam" : "Not spam";
    expect(button(offered)).toBeInTheDocument();
    expect(screen.queryByRole("button", { name: other })).toBeNull();
  });

  it.each([
    ["another domain", "ann@outside.test", "me@home.test", true],
    ["the same domain in other letter case", "ann@HOME.test", "me@home.test", false],
    ["a sender without an at sign", "ann", "me@home.test", false],
    ["a user address without a domain", "ann@outside.test", "me", false],
  ])("warns of a sender from %s: %s", (_name, sender, user, warned) => {
    render(
      <ReadingPane
        {...props({ message: message({ from: { address: sender } }), user: { email: user, warnExternalEmail: true } })}
      />,
    );
    expect(screen.queryByRole("status") !== null).toBe(warned);
  });

  it("never warns when the user turned the warning off", () => {
    render(<ReadingPane {...props({ user: { email: "me@home.test", warnExternalEmail: false } })} />);
    expect(screen.queryByRole("status")).toBeNull();
  });
});

describe("from one message to the next", () => {
  const frameOf = (container: HTMLElement) => container.querySelector<HTMLIFrameElement>("iframe.email-frame");

  it("keeps the last message and its frame under the loading look while the next loads, then shows the next in that frame", () => {
    const { container, rerender } = render(<ReadingPane {...props()} />);
    const frame = frameOf(container);
    rerender(<ReadingPane {...props({ loading: true })} />);
    expect(container.querySelector(".pane.is-loading > .reading-loading .spinner.spinner--md")).not.toBeNull();
    expect(frameOf(container)).toBe(frame);
    rerender(<ReadingPane {...props({ message: message({ uid: 8, subject: "Next one" }) })} />);
    expect(container.querySelector(".reading-loading")).toBeNull();
    expect(container.querySelector(".pane")?.classList.contains("is-loading")).toBe(false);
    expect(screen.getByRole("heading", { level: 1 })).toHaveTextContent("Next one");
    expect(frameOf(container)).toBe(frame);
  });

  it("closes the last message's popovers and starts the next at its top", () => {
    const { container, rerender } = render(<ReadingPane {...props()} />);
    fireEvent.click(button("Show sender details"));
    fireEvent.click(button("More"));
    fireEvent.click(button("Move"));
    const region = container.querySelector<HTMLElement>(".pane .scroll-y")!;
    region.scrollTop = 300;
    rerender(<ReadingPane {...props({ message: message({ uid: 8 }) })} />);
    expect(container.querySelector(".popover--move, .popover--more, .popover--details")).toBeNull();
    expect(region.scrollTop).toBe(0);
  });
});

describe("the reading pane's popovers", () => {
  it("closes one popover per Escape, move menu first, and keeps Escape from the mail view", () => {
    const { container } = render(<ReadingPane {...props()} />);
    const heard = vi.fn();
    window.addEventListener("keydown", heard);
    fireEvent.click(button("Show sender details"));
    fireEvent.click(button("More"));
    fireEvent.click(button("Move"));
    const open = () =>
      ["popover--move", "popover--more", "popover--details"].filter((kind) => container.querySelector(`.${kind}`));
    expect(open()).toEqual(["popover--move", "popover--more", "popover--details"]);
    fireEvent.keyDown(window, { key: "Escape" });
    expect(open()).toEqual(["popover--more", "popover--details"]);
    fireEvent.keyDown(window, { key: "Escape" });
    expect(open()).toEqual(["popover--details"]);
    fireEvent.keyDown(window, { key: "Escape" });
    expect(open()).toEqual([]);
    expect(heard).not.toHaveBeenCalled();
    fireEvent.keyDown(window, { key: "Escape" });
    expect(heard).toHaveBeenCalledTimes(1);
    window.removeEventListener("keydown", heard);
  });

  it("reads the sender details with their fallbacks", () => {
    const { container } = render(
      <ReadingPane
        {...props({
          message: message({ replyTo: [], details: { mailedBy: "mx.outside.test", security: { method: "tls" } } }),
        })}
      />,
    );
    fireEvent.click(button("Show sender details"));
    const rows = [...container.querySelectorAll(".detail-row")].map((row) => [
      row.querySelector(".detail-row__label")?.textContent,
      row.querySelector(".detail-row__value")?.textContent,
    ]);
    expect(rows).toEqual([
      ["From", "Ann Smith <ann@outside.test>"],
      ["Reply-to", "None"],
      ["Reply", "None"],
      ["Date", expect.any(String)],
      ["Subject", "Quarterly numbers"],
      ["Mailed by", "mx.outside.test"],
      ["Signed by", "Not signed"],
      ["Security", "Standard encryption (TLS)"],
    ]);
  });

  it.each([
    ["another message opened", false, { uid: 8 }],
    ["the same uid opened from another folder", false, { folder: "Archive" }],
    ["the same message drew again", true, {}],
  ])("once %s the labels popover is still open: %s", (_case, staysOpen, next) => {
    const { container, rerender } = render(<ReadingPane {...props()} />);
    fireEvent.click(button("Add label"));
    expect(container.querySelector(".popover--labels")).not.toBeNull();
    rerender(<ReadingPane {...props({ message: message(next) })} />);
    expect(container.querySelector(".popover--labels") !== null).toBe(staysOpen);
  });

  it("marks read or unread from the more menu and closes it", () => {
    const pane = props({ message: message({ isRead: false }) });
    const { container } = render(<ReadingPane {...pane} />);
    fireEvent.click(button("More"));
    fireEvent.click(within(container.querySelector(".popover--more")!).getByText("Mark as read"));
    expect(pane.onMarkRead).toHaveBeenCalledWith(7, true);
    expect(container.querySelector(".popover--more")).toBeNull();
  });
});

describe("blocking the sender", () => {
  it.each([
    ["succeeds", async () => undefined],
    ["fails", async () => Promise.reject(new Error("refused"))],
  ])("closes the confirmation once the block request %s, busy until then", async (_name, outcome) => {
    let finish!: () => void;
    const onBlockSender = vi.fn(() => new Promise<void>((resolve) => (finish = resolve)).then(outcome));
    render(<ReadingPane {...props({ onBlockSender })} />);
    fireEvent.click(button("More"));
    fireEvent.click(screen.getByText("Block sender"));
    const dialog = screen.getByRole("dialog");
    expect(
      within(dialog).getByText("Block ann@outside.test? Their future messages will skip your inbox."),
    ).toBeInTheDocument();
    fireEvent.click(within(dialog).getByRole("button", { name: "Block sender" }));
    expect(onBlockSender).not.toHaveBeenCalled();
    await act(() => vi.advanceTimersByTimeAsync(0));
    expect(onBlockSender).toHaveBeenCalledWith("ann@outside.test");
    expect(screen.queryByRole("dialog")).not.toBeNull();
    await act(async () => finish());
    expect(screen.queryByRole("dialog")).toBeNull();
  });
});

describe("thread and attachments", () => {
  const entry = (uid: number, more = {}) => ({
    uid,
    subject: `Subject ${uid}`,
    from: { name: `P${uid}` },
    date: "2026-03-01T09:05:00Z",
    ...more,
  });

  it("shows the other entries of the thread collapsed, and an entry's preview or subject when opened", () => {
    const thread = [entry(5, { contentPreview: "Preview five" }), entry(6), entry(7)];
    const { container } = render(<ReadingPane {...props({ threadMessages: thread })} />);
    expect(container.querySelector(".reading-thread__heading")?.textContent).toBe("3 messages in this thread");
    expect([...container.querySelectorAll(".thread-msg__name")].map((e) => e.textContent)).toEqual(["P5", "P6"]);
    expect(container.querySelector(".thread-msg__body")).toBeNull();
    const heads = container.querySelectorAll<HTMLButtonElement>(".thread-msg__head");
    fireEvent.click(heads[0]!);
    fireEvent.click(heads[1]!);
    expect([...container.querySelectorAll(".thread-msg__text")].map((e) => e.textContent)).toEqual([
      "Preview five",
      "Subject 6",
    ]);
  });

  it.each([
    [1, "1 attachment"],
    [3, "3 attachments"],
  ])("titles %i attachments as %s", (count, title) => {
    const attachments = Array.from({ length: count }, (_, i) => ({
      partId: String(i),
      filename: `f${i}.txt`,
      size: 1536,
      isImage: false,
    }));
    const { container } = render(<ReadingPane {...props({ message: message({ attachments }) })} />);
    expect(container.querySelector(".reading-attachments__title")?.textContent).toBe(title);
    expect(container.querySelector(".attachment__size")?.textContent).toBe("2 KB");
    // The region sits below the scrolling region, not inside it.
    expect(container.querySelector(".scroll-y .reading-attachments")).toBeNull();
  });
});
