import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { openAboutEvent } from "../page/page-events";
import type { HelpCenterProps } from "../mailbox";
import { HelpCenter } from "./HelpCenter";

const writeText = vi.fn<(text: string) => Promise<void>>();
const scrollIntoView = vi.fn();

beforeEach(() => {
  writeText.mockReset().mockResolvedValue(undefined);
  Object.defineProperty(navigator, "clipboard", { configurable: true, value: { writeText } });
  Element.prototype.scrollIntoView = scrollIntoView;
  scrollIntoView.mockReset();
});
afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

function renderHelp(props: Partial<HelpCenterProps> = {}) {
  const handlers = { onClose: vi.fn(), onCompose: vi.fn(), onOpenSettings: vi.fn(), onOpenAbout: vi.fn() };
  render(<HelpCenter user={{ email: "anna@orvanta-demo.test" }} {...handlers} {...props} />);
  return handlers;
}

const guides = () =>
  [...document.querySelectorAll(".help-guide")].map((guide) => guide.getAttribute("data-help-topic"));
const search = () => screen.getByPlaceholderText("Search help articles");
const openArticles = () =>
  [...document.querySelectorAll(".help-article.is-open .help-article__toggle")].map((button) => button.textContent);
// Found by their text rather than by role: the view is large, and role queries over it are slow.
const button = (text: string): HTMLElement => {
  const found = [...document.querySelectorAll<HTMLElement>("button")].find(
    (candidate) => candidate.textContent?.trim() === text || candidate.getAttribute("aria-label") === text,
  );
  if (!found) throw new Error(`no button "${text}"`);
  return found;
};
const card = (title: string): HTMLElement => {
  const found = [...document.querySelectorAll<HTMLElement>(".help-topic-card")].find(
    (candidate) => candidate.querySelector("strong")?.textContent === title,
  );
  if (!found) throw new Error(`no topic card "${title}"`);
  return found;
};

describe("the help center", () => {
  it("narrows to a chosen topic, scrolls its guide into view at the next frame, and typing brings every topic back", async () => {
    vi.spyOn(window, "requestAnimationFrame").mockImplementation((run) => {
      setTimeout(() => run(0), 0);
      return 0;
    });
    renderHelp();
    fireEvent.change(search(), { target: { value: "imap" } });
    fireEvent.click(card("Organizing mail"));
    expect(search()).toHaveValue("");
    expect(guides()).toEqual(["organizing"]);
    expect(card("Organizing mail")).toHaveClass("is-active");
    expect(scrollIntoView).not.toHaveBeenCalled();
    await act(() => new Promise((done) => setTimeout(done, 0)));
    expect(scrollIntoView).toHaveBeenCalledWith({ behavior: "smooth", block: "start" });
    expect(scrollIntoView.mock.contexts[0]).toBe(document.querySelector('[data-help-topic="organizing"]'));

    fireEvent.click(card("Organizing mail"));
    expect(guides()).toEqual(["organizing"]);
    fireEvent.change(search(), { target: { value: "i" } });
    expect(card("Organizing mail")).not.toHaveClass("is-active");
    expect(guides()).toContain("getting-started");
  });

  it("clears the search with its button", () => {
    renderHelp();
    fireEvent.change(search(), { target: { value: "993" } });
    expect(guides()).toEqual(["email-apps"]);
    fireEvent.click(button("Clear search"));
    expect(search()).toHaveValue("");
    expect(guides()).toHaveLength(5);
    expect(document.querySelector('[aria-label="Clear search"]')).toBeNull();
  });

  it("opens one article at a time, and every article while a search is set", () => {
    renderHelp();
    expect(openArticles()).toEqual([]);
    fireEvent.click(button("Find a message"));
    expect(openArticles()).toEqual(["Find a message"]);
    expect(button("Find a message")).toHaveAttribute("aria-expanded", "true");
    fireEvent.click(button("Work with drafts"));
    expect(openArticles()).toEqual(["Work with drafts"]);
    fireEvent.click(button("Work with drafts"));
    expect(openArticles()).toEqual([]);

    fireEvent.change(search(), { target: { value: " Draft " } });
    expect(openArticles()).toHaveLength(6);
    fireEvent.click(button("Find a message"));
    expect(openArticles()).toHaveLength(6);
  });

  it("shows the empty state for a search without a match, and all topics with no article open after it", () => {
    renderHelp();
    fireEvent.click(button("Find a message"));
    fireEvent.change(search(), { target: { value: "zebra" } });
    expect(guides()).toEqual([]);
    expect(screen.getByText("No help articles found")).toBeInTheDocument();
    fireEvent.click(button("Show all topics"));
    expect(guides()).toEqual(["getting-started", "writing", "organizing", "account", "email-apps"]);
    expect(openArticles()).toEqual([]);
  });

  it("carries out an article's actions", () => {
    const handlers = renderHelp();
    fireEvent.click(button("Compose a message"));
    fireEvent.click(button("Open Compose"));
    expect(handlers.onCompose).toHaveBeenCalledTimes(1);
    fireEvent.click(button("Block unwanted senders"));
    fireEvent.click(button("Review Blocked Senders"));
    expect(handlers.onOpenSettings).toHaveBeenCalledWith("blocked");
  });

  it("uses the mail view's About handler, else opens the About dialog itself", () => {
    const opened = vi.fn();
    window.addEventListener(openAboutEvent, opened);
    const handlers = renderHelp();
    fireEvent.click(button("About Orvanta Mail"));
    expect([handlers.onOpenAbout.mock.calls.length, opened.mock.calls.length]).toEqual([1, 0]);
    cleanup();
    renderHelp({ onOpenAbout: undefined });
    fireEvent.click(button("About Orvanta Mail"));
    expect(opened).toHaveBeenCalledTimes(1);
    window.removeEventListener(openAboutEvent, opened);
  });
});

describe("the connection settings", () => {
  const copyButton = (inRow: HTMLElement): HTMLElement => inRow.querySelector(".help-copy")!;
  const row = (card: string, label: string) => {
    const group = screen.getByText(card).closest(".help-connection-card") as HTMLElement;
    return within(group).getByText(label).closest(".help-settings-row") as HTMLElement;
  };

  it("show the user's address as the username and copy it; the password row has no copy button", async () => {
    renderHelp();
    const username = row("Incoming mail (IMAP)", "Username");
    expect(username).toHaveTextContent("anna@orvanta-demo.test");
    await act(async () => fireEvent.click(copyButton(username)));
    expect(writeText).toHaveBeenCalledWith("anna@orvanta-demo.test");
    expect(copyButton(username)).toHaveAttribute("aria-label", "Copy anna@orvanta-demo.test");
    expect(row("Incoming mail (IMAP)", "Password").querySelector("button")).toBeNull();
    expect(within(row("Incoming mail (IMAP)", "Password")).getByText("Your mailbox password")).toHaveClass(
      "help-settings-value__text",
    );
  });

  it("describe the username when nobody is signed in", () => {
    renderHelp({ user: null });
    expect(row("Outgoing mail (SMTP)", "Username")).toHaveTextContent("Full email address");
  });

  it("mark only the copied row, for the mark's time", async () => {
    vi.useFakeTimers();
    renderHelp();
    const server = row("Incoming mail (IMAP)", "Server");
    await act(async () => fireEvent.click(copyButton(server)));
    expect(server).toHaveTextContent("Copied");
    expect(screen.getAllByText("Copied")).toHaveLength(1);
    expect(row("Outgoing mail (SMTP)", "Server")).toHaveTextContent("Copy");
    act(() => vi.advanceTimersByTime(1_599));
    expect(server).toHaveTextContent("Copied");
    act(() => vi.advanceTimersByTime(1));
    expect(screen.queryByText("Copied")).toBeNull();
  });

  it("keep showing Copy when the clipboard refuses, and drop the mark of an earlier copy", async () => {
    renderHelp();
    const server = row("Outgoing mail (SMTP)", "Server");
    await act(async () => fireEvent.click(copyButton(server)));
    expect(server).toHaveTextContent("Copied");
    writeText.mockRejectedValue(new Error("denied"));
    const port = row("Outgoing mail (SMTP)", "Port");
    await act(async () => fireEvent.click(copyButton(port)));
    expect(port).toHaveTextContent("Copy");
    expect(screen.queryByText("Copied")).toBeNull();
  });
});
