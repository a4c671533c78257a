import { act, fireEvent, render, renderHook } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { setLocale } from "../../i18n";
import type { MessageSummary } from "../../service";
import { avatarTone } from "../../kit/avatar/avatar-tone";
import { createAvatarLookup } from "../../kit/avatar/avatar-lookup";
import { relativeTime } from "../presentation";
import { EmailRow, type EmailRowProps } from "./EmailRow";
import { useGravatar } from "../../kit/avatar/use-gravatar";

function rowProps(msg: Partial<MessageSummary>, overrides: Partial<EmailRowProps> = {}): EmailRowProps {
  return {
    msg: { uid: 1, subject: "Hello", date: new Date().toISOString(), isRead: true, ...msg },
    isSelected: false,
    onSelect: vi.fn(),
    isChecked: false,
    onCheck: vi.fn(),
    onToggleStar: vi.fn(),
    showRecipients: false,
    ...overrides,
  };
}

const avatar = () => document.querySelector(".email-row__check .avatar")!;

describe("a row's picture", () => {
  it("shows a brand logo padded, and its initial on the address's tone once it fails to load", () => {
    const from = { name: "DHL Express", address: "noreply@dhl.com" };
    const view = render(<EmailRow {...rowProps({ from })} />);
    expect(avatar()).toHaveClass("avatar--brand");
    fireEvent.error(avatar().querySelector("img")!);
    expect(avatar()).toHaveTextContent("D");
    expect(avatar()).toHaveClass(`avatar--${avatarTone("noreply@dhl.com")}`);

    // Another address forgets the failure.
    view.rerender(<EmailRow {...rowProps({ from: { name: "Google", address: "a@accounts.google.com" } })} />);
    expect(avatar().querySelector("img")).toHaveAttribute("src", "/img/senders/google.webp");
  });

  it.each([
    ["a draft without recipients", { isDraft: true, to: [] }, "—"],
    ["a sender with neither name nor address", { from: {} }, "?"],
  ])("names %s and shows its initial", (_case, msg, initial) => {
    render(<EmailRow {...rowProps(msg)} />);
    expect(document.querySelector(".email-row__sender")).toHaveTextContent(initial);
    expect(avatar()).toHaveTextContent(initial);
  });

  it("keeps the untranslated fallback subject and shows the check mark while checked", () => {
    render(<EmailRow {...rowProps({ subject: "", hasAttachments: true }, { isChecked: true })} />);
    expect(document.querySelector(".email-row__subject")).toHaveTextContent("Untitled");
    expect(document.querySelector(".email-row__attach-icon")).not.toBeNull();
    expect(document.querySelector(".email-row__check-on")).not.toBeNull();
  });
});

describe("useGravatar", () => {
  function deferredLookup() {
    const answers = new Map<string, (loaded: boolean) => void>();
    const lookup = createAvatarLookup(
      (url) => new Promise<boolean>((resolve) => answers.set(url, resolve)),
      (key) => `pic:${key}`,
    );
    return { answers, lookup };
  }

  it("looks up the trimmed, lower-cased address once and shows the answer", async () => {
    const { answers, lookup } = deferredLookup();
    const { result } = renderHook(() => useGravatar("  Anna@X.test ", lookup));
    expect(result.current).toBeNull();
    expect([...answers.keys()]).toEqual(["pic:anna@x.test"]);
    await act(async () => answers.get("pic:anna@x.test")!(true));
    expect(result.current).toBe("pic:anna@x.test");
  });

  it("drops an answer that arrives after the address changed", async () => {
    const { answers, lookup } = deferredLookup();
    const { result, rerender } = renderHook(({ address }) => useGravatar(address, lookup), {
      initialProps: { address: "old@x.test" },
    });
    rerender({ address: "new@x.test" });
    await act(async () => answers.get("pic:old@x.test")!(true));
    expect(result.current).toBeNull();
    await act(async () => answers.get("pic:new@x.test")!(false));
    expect(result.current).toBeNull();
  });

  it("asks nothing without an address", () => {
    const { answers, lookup } = deferredLookup();
    const { result } = renderHook(() => useGravatar("   ", lookup));
    expect(result.current).toBeNull();
    expect(answers.size).toBe(0);
  });
});

describe("a row's time", () => {
  afterEach(() => act(() => setLocale("en")));

  it("follows a change of language at once, without the row's props changing", () => {
    const date = new Date(Date.now() - 40 * 86_400_000).toISOString();
    const view = render(<EmailRow {...rowProps({ date })} />);
    const time = () => view.container.querySelector(".email-row__time")?.textContent;
    const english = time();
    act(() => setLocale("ru"));
    expect(time()).toBe(relativeTime(date));
    expect(time()).not.toBe(english);
  });
});
