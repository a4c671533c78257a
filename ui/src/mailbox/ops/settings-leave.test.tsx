import { act, fireEvent, render, screen } from "@testing-library/react";
import { useEffect } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { Mailbox } from "../Mailbox";
import { microtasks, stubIntersectionObserver, testMailbox, type TestMailbox } from "../mailbox.fake";
import type { SettingsPaneProps } from "../slots/pane-props";

beforeEach(() => stubIntersectionObserver());
afterEach(() => vi.unstubAllGlobals());

const ann = "ann@example.test";
const bob = "bob@example.test";
const accounts = [ann, bob].map((email) => ({
  email,
  accountId: email,
  active: email === ann,
  photo: "",
  name: "",
  unreadCount: 0,
}));

/** A settings pane whose shown page asks before it is left, as the security page with new codes does. */
function askingPane(ask: () => boolean) {
  return function AskingSettingsPane({ onClose, onTabChange, provideLeaveCheck }: SettingsPaneProps) {
    useEffect(() => {
      provideLeaveCheck?.(ask);
      return () => provideLeaveCheck?.(null);
    }, [provideLeaveCheck]);
    return (
      <div>
        <button onClick={onClose}>pane back</button>
        <button onClick={() => onTabChange("labels")}>pane labels</button>
        <button onClick={() => onTabChange("security")}>pane security</button>
      </div>
    );
  };
}

function showSecurityPage(answer: boolean) {
  const ask = vi.fn(() => answer);
  const box = testMailbox({
    path: "/settings/security",
    api: {
      peekWebmailAccounts: () => accounts,
      getWebmailAccounts: () => ({ accounts, csrfToken: "local-account" }),
      switchWebmailAccountLocal: vi.fn(() => true),
      removeWebmailAccount: vi.fn(() => ({ success: true as const, loggedOut: false, activeEmail: bob })),
    },
  });
  box.ctx.set({ user: { email: ann }, accounts });
  render(<Mailbox controller={box} panes={{ SettingsPane: askingPane(ask) }} />);
  return { box, ask };
}

const railButton = (email: string) =>
  [...document.querySelectorAll<HTMLButtonElement>(".rail-account")].find((button) =>
    button.textContent?.includes(email),
  )!;

/** Clicks the add-account link; whether the click went on to the root, which adds the account. */
function clickAddAccount(): boolean {
  const click = new MouseEvent("click", { bubbles: true, cancelable: true, button: 0 });
  screen.getByRole("link", { name: "Add account" }).dispatchEvent(click);
  return !click.defaultPrevented;
}

async function removeAccount(email: string) {
  fireEvent.contextMenu(railButton(email));
  fireEvent.click(screen.getByRole("button", { name: "Remove account" }));
  await act(microtasks);
}

const onSecurityPage = (box: TestMailbox) =>
  box.ctx.get().view === "settings" && box.ctx.get().settingsTab === "security";

// Each way out, and what tells that it went ahead.
const waysOut: { name: string; leave: (box: TestMailbox) => Promise<boolean> | boolean }[] = [
  { name: "a folder", leave: (box) => (fireEvent.click(screen.getByText("Sent")), !onSecurityPage(box)) },
  { name: "Compose", leave: (box) => (fireEvent.click(screen.getByText("Compose email")), !onSecurityPage(box)) },
  {
    name: "Help on the rail",
    leave: (box) => (fireEvent.click(screen.getByRole("button", { name: "Help" })), !onSecurityPage(box)),
  },
  {
    name: "Settings on the rail",
    leave: (box) => (fireEvent.click(screen.getByRole("button", { name: "Settings" })), !onSecurityPage(box)),
  },
  {
    name: "the profile button",
    leave: (box) => (fireEvent.click(screen.getByRole("button", { name: "Profile" })), !onSecurityPage(box)),
  },
  {
    name: "another account on the rail",
    leave: async (box) => {
      fireEvent.click(railButton(bob));
      await act(microtasks);
      return !onSecurityPage(box);
    },
  },
  {
    name: "removing the account shown",
    leave: async (box) => {
      await removeAccount(ann);
      return vi.mocked(box.fake.api.removeWebmailAccount).mock.calls.length > 0;
    },
  },
  { name: "adding an account", leave: clickAddAccount },
  { name: "the compose key", leave: (box) => (fireEvent.keyDown(window, { key: "c" }), !onSecurityPage(box)) },
  {
    name: "a history step",
    leave: (box) => {
      box.location.path = "/inbox";
      act(() => void window.dispatchEvent(new PopStateEvent("popstate")));
      return !onSecurityPage(box);
    },
  },
  {
    name: "the pane's Back to mail",
    leave: (box) => (fireEvent.click(screen.getByText("pane back")), !onSecurityPage(box)),
  },
  {
    name: "the pane's navigation",
    leave: (box) => (fireEvent.click(screen.getByText("pane labels")), !onSecurityPage(box)),
  },
];

describe("leaving a settings page that asks first", () => {
  it.each(waysOut)("$name asks, and stays when the user says so", async ({ name, leave }) => {
    const { box, ask } = showSecurityPage(false);
    expect(await leave(box)).toBe(false);
    expect(ask).toHaveBeenCalledTimes(1);
    expect(onSecurityPage(box)).toBe(true);
    // A history step has moved the address already: it is set back to the page that stays.
    expect(box.location.pushed).toEqual(name === "a history step" ? ["/settings/security"] : []);
    expect(box.location.replaced).toEqual([]);
  });

  it.each(waysOut)("$name goes ahead when the user agrees", async ({ leave }) => {
    const { box, ask } = showSecurityPage(true);
    expect(await leave(box)).toBe(true);
    expect(ask).toHaveBeenCalledTimes(1);
  });

  it("staying on the page, or removing an account not shown, asks nothing", async () => {
    const { box, ask } = showSecurityPage(false);
    fireEvent.click(screen.getByText("pane security"));
    await removeAccount(bob);
    expect(box.fake.api.removeWebmailAccount).toHaveBeenCalledWith(bob);
    expect(ask).not.toHaveBeenCalled();
  });

  it("once the page is left, its check goes with it", () => {
    const { box, ask } = showSecurityPage(true);
    fireEvent.click(screen.getByText("Compose email"));
    fireEvent.click(screen.getByRole("button", { name: "Help" }));
    expect(box.ctx.get().view).toBe("help");
    expect(ask).toHaveBeenCalledTimes(1);
  });
});
